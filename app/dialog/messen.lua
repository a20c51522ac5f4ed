-- Measuring-run screens: the measuring window FMeas with the live cells, the
-- Z and yoke cells, the probe bar, the reversal display and the measuring
-- keys, with the colours and pictures they use, the chart window and the
-- result page FNext, and the variables of the task road (messablauf.lua). A
-- task started from the main window shows FMeas and runs the measuring timer
-- TimMeas until the task ends. messbildschirme builds them as the last
-- objects of the dialog.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, gruppe, meldung, oeffnet, schliesst, tasten, teile, variablen_dazu, verbinde, zeigt,
    zeilen = bausteine.bedienfenster, bausteine.bildschirm, bausteine.gruppe, bausteine.meldung, bausteine.oeffnet,
    bausteine.schliesst, bausteine.tasten, bausteine.teile, bausteine.variablen_dazu, bausteine.verbinde,
    bausteine.zeigt, bausteine.zeilen
local messablauf = bausteine.modul("messablauf.lua")
-- The functions other screens call, handed out in the table this file returns.
local diagnose_zeigen, laser_zeigen, messbildschirme

-- The functions of this file that no other screen calls.
local laser_takt, laser_starten, laserkorrektur_datei, laserfenster, diagnosefenster

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- The settings command of the second axis's display.
local zweitachse = { befehl = 32 }

-- Ten character cells of a value display in a row.
local function zellen(nachsilbe, y)
  local z = {}
  for k = 1, 10 do
    z[#z + 1] = statictext ("SttMeasAnzeige_" .. k .. nachsilbe) {
      xleft = 20 + 24 * (k - 1), ytop = y, width = 24, height = 30, text = "" }
  end
  return z
end

-- The group box of the yoke value's cells.
local function jochbox()
  local joch = zellen("y", 20)
  joch.xleft, joch.ytop, joch.width, joch.height, joch.title = 10, 160, 270, 60, "Y"
  return groupbox "Gbv_Ywert" (joch)
end

-- The group box of the reversal display: its cells and its bar.
local function umkehrbox()
  local umkehr = {}
  for k = 1, 10 do
    umkehr[#umkehr + 1] = statictext ("SttMeasUmkehr_" .. k) {
      xleft = 10 + 24 * (k - 1), ytop = 20, width = 24, height = 30, text = "" }
  end
  for _, x in ipairs({
    statictext "SttMeasUmkehr_Model" { xleft = 260, ytop = 20, width = 80, height = 24, text = "", visible = false },
    statictext "B_Black" { xleft = 0, ytop = 60, width = 264, height = 4, text = "", visible = false },
    statictext "B_Cyan" { xleft = 0, ytop = 70, width = 264, height = 20, text = "", bgc = Gelb },
    statictext "B_Cyan1" { xleft = 0, ytop = 70, width = 0, height = 20, text = "", visible = false, bgc = Cyan },
    statictext "B_Cyan2" { xleft = 262, ytop = 70, width = 0, height = 20, text = "", visible = false, bgc = Cyan },
  }) do umkehr[#umkehr + 1] = x end
  umkehr.xleft, umkehr.ytop, umkehr.width, umkehr.height, umkehr.title, umkehr.visible =
    300, 160, 360, 100, "", false
  return groupbox "GbvUmkehr" (umkehr)
end

-- The group box of the special taper's Y value, typed and taken.
local function kegel_y_box()
  return gruppe("GboxKegelY", "", 530, 380, 220, 40, {
    edittext "EdtKegelY" { xleft = 5, ytop = 8, width = 100, height = 24, content = "" },
    pushbutton "PushKegelY" { xleft = 110, ytop = 6, width = 105, height = 28, text = "OK",
                              on_select = function(self) messablauf.kegel_y_nehmen() end },
  }, { visible = false })
end

-- The measuring window FMeas.
local function messfenster()
  local m = {}
  local function dazu(liste) for _, x in ipairs(liste) do m[#m + 1] = x end end
  dazu(zellen("", 20))
  dazu({
    statictext "SttMeasAnzeige_11" { xleft = 270, ytop = 20, width = 80, height = 30, text = "", visible = false },
    statictext "SttMeasAnzeige_12" { xleft = 350, ytop = 20, width = 40, height = 30, text = "", visible = false },
    statictext "SttZwert_4_L" { xleft = 400, ytop = 20, width = 200, height = 24, text = "" },
    statictext "SttGisesdemowert" { xleft = 400, ytop = 50, width = 60, height = 20, text = "" },
    statictext "SttMeasGises" { xleft = 109, ytop = 60, width = 4, height = 16, text = "" },
    -- The reading the probe bar shows taken into the series.
    pushbutton "Push_G45Accept" { xleft = 470, ytop = 50, width = 110, height = 24, text = "OK", sensitive = false,
      on_select = function(self) messablauf.messaktion(1, 0) end },
    -- The limit lamp of the Z value, beside its cells.
    statictext "SttAnzeigeZ" { xleft = 10, ytop = 94, width = 6, height = 30, text = "" },
  })
  dazu(zellen("z", 94))
  dazu({
    statictext "SttMeas22_2" { xleft = 280, ytop = 94, width = 110, height = 24, text = "" },
    statictext "SttZwert_4" { xleft = 400, ytop = 94, width = 110, height = 24, text = "" },
    statictext "SttGanganzeige" { xleft = 520, ytop = 94, width = 160, height = 24, text = "", visible = false },
    statictext "SttZplusOnline" { xleft = 400, ytop = 130, width = 160, height = 24, text = "" },
    statictext "SttZplusOnline2" { xleft = 570, ytop = 130, width = 160, height = 24, text = "" },
    statictext "SttAnzeigeY" { xleft = 280, ytop = 130, width = 110, height = 24, text = "Y" },
    -- The second axis's display: on, the core keeps the display offset and
    -- measures with the second axis's method; off, it takes the offset
    -- back. The core starts with it off.
    checkbox "CbMeasZweiteAchse" { xleft = 20, ytop = 130, width = 250, height = 24, text = "",
      on_select = function(self) Fnv_SetParam(zweitachse.befehl, self.active and 1 or 0) end },
  })
  m[#m + 1] = jochbox()
  m[#m + 1] = umkehrbox()
  dazu({
    statictext "SttMeas2_13" { xleft = 10, ytop = 230, width = 140, height = 24, text = "" },
    statictext "SttMeasKopf1" { xleft = 230, ytop = 230, width = 520, height = 18, text = "" },
    statictext "SttMeasKopf2" { xleft = 230, ytop = 250, width = 520, height = 18, text = "" },
    canvas "CnvMeasZustand" { xleft = 160, ytop = 226, width = 57, height = 44, visible = false,
                              canvasfunc = "FG_EventFunc" },
    listbox "LstbMeas2" { xleft = 10, ytop = 272, width = 300, height = 188 },
    -- The operator prompt of the core: the point, three lines, the position.
    statictext "SttMeasPunkt" { xleft = 320, ytop = 320, width = 170, height = 22, text = "" },
    statictext "SttMeasHinweis1" { xleft = 320, ytop = 390, width = 430, height = 22, text = "" },
    statictext "SttMeasHinweis2" { xleft = 320, ytop = 414, width = 430, height = 22, text = "" },
    statictext "SttMeasHinweis3" { xleft = 320, ytop = 438, width = 430, height = 22, text = "" },
    statictext "SttMeasPosition" { xleft = 320, ytop = 344, width = 170, height = 22, text = "" },
    statictext "SttMeasKommentar" { xleft = 320, ytop = 367, width = 170, height = 22, text = "" },
    statictext "SttMeasMittel" { xleft = 320, ytop = 272, width = 170, height = 22, text = "" },
    statictext "SttMeasStreuung" { xleft = 320, ytop = 296, width = 170, height = 22, text = "" },
    -- The take key: one reading of the series, beside the reading.
    pushbutton "PushMeasNehmen" { xleft = 590, ytop = 50, width = 160, height = 40, text = "Messen",
      on_select = function(self) messablauf.messaktion(1, 0) end },
    -- Delete the task's points and start again at point 0; the reversal
    -- value, clear the series, end the task.
    pushbutton "PushMeasL" { xleft = 10, ytop = 470, width = 140, height = 28, text = "Loeschen",
      on_select = function(self) messablauf.punkte_neu(5) end },
    pushbutton "PushMeasUmk" { xleft = 160, ytop = 470, width = 140, height = 28, text = "Umkehrwert",
      on_select = function(self) messablauf.messaktion(3, 0) end },
    pushbutton "PbvMeasDel" { xleft = 310, ytop = 470, width = 140, height = 28, text = "Loeschen",
      on_select = function(self) messablauf.messaktion(4, 0) end },
    pushbutton "PushMeasDiagramm" { xleft = 610, ytop = 470, width = 140, height = 28, text = "Diagramm",
      on_select = function(self) messablauf.diagramm_zeigen() end },
    pushbutton "PushMeasEnde" { xleft = 460, ytop = 470, width = 140, height = 28, text = "Ende",
      on_select = function(self) messablauf.messaufgabe_abbrechen() end },
  })
  -- The keys and displays beside the live values.
  dazu(verbinde(
    teile(10, 510, 140, 28, 34, 5, {
      { P, "PushMeasBezug", "Bezugswert", { on_select = function(self) messablauf.bezugswert_messen() end } },
      { P, "PushMeasStat", "Statistik", { on_select = function(self) messablauf.statistik_zeigen() end } },
      { P, "PushMeasUm", "Umschlag", { on_select = function(self) messablauf.umkehrsuche(1) end } },
      { P, "PushSpezialkegel", "Spezialkegel", { on_select = function(self) messablauf.spezialkegel() end } },
      { P, "Thermo_Model", "Temperatur", { on_select = oeffnet("FSet5") } },
      { P, "PushG45kalib", "Kalibrieren", { on_select = function(self) messablauf.taster_kalibrieren() end } },
      -- Picture holders of the operator's prompt (the program sets their
      -- picture); the prompts have no drawings, so they stay hidden.
      { P, "B_Meas", "", { sensitive = false, width = 120, visible = false } },
      { P, "B_AnzMM", "", { sensitive = false, xleft = 290, width = 120, visible = false } },
      { C, "Cb_Messunsicherheit", "Messunsicherheit", { xleft = 420, width = 170 } },
      { C, "Cb_Tastelement", "Tastelement", { xleft = 600, width = 150 } },
    }),
    -- The scale and workpiece temperatures with their captions, then the
    -- probe's calibration, the pin positions and the fifth sensor.
    teile(500, 272, 110, 20, 22, 1, { { T, "SttMeasTempSkala", "Massstab" }, { T, "SttMeasTempObjekt", "Werkstueck" } }),
    teile(620, 272, 130, 20, 22, 1, { { T, "SttMeas2_8", "" }, { T, "SttMeas2_8Pos", "" } }),
    teile(500, 316, 250, 20, 22, 1, {
      { T, "Stt_G45kalib", "" }, { T, "SttMessstellenStift", "" }, { T, "SttViewHeat9", "" },
    }),
    {
      listbox "LstbMeas4" { xleft = 320, ytop = 330, width = 200, height = 90, visible = false },
      gruppe("Gb_G45Balken", "", 400, 50, 60, 0, {}, { visible = false }),
      gruppe("Gb_G45X", "", 470, 50, 0, 0, {}, { visible = false }),
      gruppe("GboxAnzeigeZplus", "", 570, 150, 160, 0, {}, { visible = false }),
      kegel_y_box(),
    }))
  m.xleft, m.ytop, m.width, m.height, m.title, m.visible = 20, 40, 760, 600, "Messen", false
  m.on_close = function(self) messablauf.messaufgabe_abbrechen() end
  return window "FMeas" (m)
end

-- The chart window: the heading canvas and the chart of the result.
local function diagrammfenster()
  local diagramm = {
    canvas "Canvas3" { xleft = 10, ytop = 10, width = 100, height = 100, canvasfunc = "FG_EventFunc" },
    canvas "CnvDiagramm1" { xleft = 120, ytop = 10, width = 500, height = 400, canvasfunc = "FG_EventFunc" },
    pushbutton "PushGrafEnde" { xleft = 120, ytop = 420, width = 120, height = 28, text = "Zurueck",
                                on_select = function(self) FDiagramm.visible = false end },
  }
  -- The legend of the chart's curves.
  for k = 1, 4 do
    diagramm[#diagramm + 1] = statictext ("SttLegende" .. k) {
      xleft = 260, ytop = 420 + 24 * (k - 1), width = 420, height = 22, text = "" }
  end
  return bedienfenster("FDiagramm", "", 40, 40, 700, 560, diagramm)
end

-- The group box of the result page's footer: its key, with the caption the
-- core gives, shows with it.
local function fussbox()
  return groupbox "GboxNextA5" { xleft = 400, ytop = 320, width = 190, height = 60, title = "", visible = false,
    pushbutton "PushNextA7" { xleft = 10, ytop = 20, width = 170, height = 28, text = "",
      on_select = function(self) messablauf.ausschussseite() end },
  }
end

-- The group box of the outside system's keys of the result page.
local function aussenbox()
  return gruppe("GboxNextA4", "", 400, 390, 190, 90, teile(5, 15, 80, 24, 30, 2, {
    { P, "PushNextA8", "Export", { on_select = function(self) messablauf.aussen_export() end } },
    { P, "B_Next4", "", { sensitive = false } }, { T, "SttNextCalvin", "" },
  }), { visible = false })
end

-- The result page: the result, the keys of the next step and of an
-- outside system.
local function ergebnisseite()
  return bedienfenster("FNext", "", 60, 60, 600, 520, {
    edittext "EdtFNext" { xleft = 10, ytop = 10, width = 580, height = 300, multiline = true, font = FontProtokoll,
                          maxchars = 200 },
    -- The next object measured with the record it came from, the next
    -- object with the results kept, and the footer's way to the no-go side.
    pushbutton "PushNextA2" { xleft = 10, ytop = 320, width = 120, height = 28, text = "",
      on_select = function(self) messablauf.naechstes_objekt(4, 0, true) end },
    pushbutton "PushNextA3" { xleft = 140, ytop = 320, width = 120, height = 28, text = "",
      on_select = function(self) messablauf.naechstes_objekt(0, 1, true) end },
    fussbox(),
    -- The task's point results into a series export file.
    pushbutton "PushNextAReihe" { xleft = 10, ytop = 354, width = 120, height = 28, text = "",
      on_select = oeffnet("FMessreihe") },
    table.unpack(verbinde(
      teile(10, 390, 110, 28, 34, 5, {
        { P, "PushNextA1", "Weiter", { on_select = function(self) messablauf.naechstes_objekt(4, 1, true) end } },
        { P, "PushNextA5", "Lehre", { on_select = function(self)
          FNext.visible = false
          FLehrenwahl.visible = true
        end } },
        { P, "PushNextA6", "Naechstes Teil",
          { on_select = function(self) messablauf.naechstes_objekt(0, 0, false) end } },
        { P, "PushNextAChart", "Grafik", { on_select = function(self) messablauf.diagramm_zeigen() end } },
        { P, "PushNextAZurueck", "Zurueck", { on_select = schliesst("FNext") } },
        -- Back to the positions of the gauge-block set: shown while a set is
        -- open (the task road sets it when the page opens).
        { P, "PushNextAZurueckSatz", "Satz", { visible = false, on_select = function(self)
          FNext.visible = false
          oeffnet("FSatzpositionen")(self)
        end } },
        { P, "PushNextAWord", "Word", { visible = false, on_select = zeigt("FWord") } },
        -- The picture holder of the result page: no picture of its own.
        { P, "B_Next5", "", { sensitive = false, visible = false } },
      }),
      teile(10, 460, 180, 20, 22, 3, {
        -- The class and parameter captions of the language have no value
        -- on the page (the result above lists both): hidden.
        { T, "SttNextKlasse", "", { visible = false } }, { T, "SttNextNotGo", "", { visible = false } },
        { T, "SttNextParameter", "", { visible = false } }, { T, "SttNextTestpiece", "" },
      }),
      {
        aussenbox(),
      })),
  })
end

-- The variables of the task road and of the screens of this file.
local function messvariablen()
  local o = {}
  o[#o + 1] = variable "Messergebnis" { type = "integer", value = 0 }
  o[#o + 1] = variable "MesswerteVerwerfen" { type = "string", value = "" }
  o[#o + 1] = variable "ProtokollLeer" { type = "string", value = "" }
  o[#o + 1] = variable "Mittelwerttext" { type = "string", value = "" }
  o[#o + 1] = variable "Streuungstext" { type = "string", value = "" }
  o[#o + 1] = variable "Ausgleich" { type = "integer", value = 0 }
  -- What the core's prompt and its measuring keys hand out.
  variablen_dazu(o, "string", { "Hinweis1", "Hinweis2", "Hinweis3", "Punkttext", "Positionstext" })
  variablen_dazu(o, "integer", { "Hinweisbild", "Taste1", "Taste2", "Taste3", "Taste4", "Tastenehmen",
                                 "Tasterkalibriert" })
  -- An outside system's job runs, and what the core's task start hands out.
  o[#o + 1] = variable "AussenAuftrag" { type = "integer", value = 0 }
  o[#o + 1] = variable "Aufgabentitel" { type = "string", value = "" }
  o[#o + 1] = variable "Kopfzeile1" { type = "string", value = "" }
  o[#o + 1] = variable "Kopfzeile2" { type = "string", value = "" }
  o[#o + 1] = variable "Aufgabenbild" { type = "string", value = "" }
  o[#o + 1] = variable "Onlinez" { type = "integer", value = 0 }
  -- The number of points the task has taken, shown in the window.
  o[#o + 1] = variable "Aufgabenpunkt" { type = "integer", value = 0 }
  o[#o + 1] = variable "Toleranzart" { type = "integer", value = 0 }
  o[#o + 1] = variable "Protokollpfad" { type = "string", value = "" }
  o[#o + 1] = variable "Speicherpfad" { type = "string", value = "" }
  o[#o + 1] = variable "Ladepfad" { type = "string", value = "" }
  o[#o + 1] = variable "Seitenpfad" { type = "string", value = "" }
  o[#o + 1] = variable "Protokollname" { type = "string", value = "" }
  o[#o + 1] = variable "Kopfdateiname" { type = "string", value = "" }
  -- The running reversal search (0 none, else the key 1 to 4), the special
  -- taper window's flags and the parameter record's path.
  o[#o + 1] = variable "Umkehrsuche" { type = "integer", value = 0 }
  variablen_dazu(o, "integer", { "KegelFenster", "KegelZweit", "KegelDritt" })
  o[#o + 1] = variable "Statistiktext" { type = "string", value = "" }
  variablen_dazu(o, "string", { "Officetext", "Officepfad", "Officetitel" })
  -- The task's method, the last live state, and what the temperature
  -- status, the warnings, the special question, the two-point calibration,
  -- the direction picture, the taper's Y value and the probe bar hand out.
  o[#o + 1] = variable "Aufgabenverfahren" { type = "integer", value = 0 }
  o[#o + 1] = variable "Messzustand" { type = "integer", value = 0 }
  variablen_dazu(o, "integer", { "AlarmSkala", "AlarmObjekt", "Weitermessen", "TesaGut", "TesaMarke1", "TesaBreite",
                                 "TesaMarke2", "TesaKalibrieren", "TesaMarken", "TesaArt" })
  variablen_dazu(o, "string", { "TempSkala", "TempObjekt", "TempFuenf", "DiffSkala", "DiffObjekt", "DiffFuenf",
                                "Fehlertext", "Fragetext", "IlvanKennung", "IlvanWert1", "IlvanWert2", "IlvanUrteil",
                                "IlvanBediener", "Richtungsbild", "KegelY", "Legende1", "Legende2", "Legende3",
                                "Legende4" })
  -- What the laser window, the diagnostics and the measuring-means task
  -- display hand out, and the display's term chosen.
  variablen_dazu(o, "string", { "LaserText", "LaserPfad", "LaserTitel", "Diagnosetext", "Kontakt1", "Kontakt2",
                                "Kontaktmittel", "VarMmTitel", "VarMmAnfang", "VarMmEnde", "VarMmText", "VarFwWeg1",
                                "VarFwWeg2", "VarPosPfad", "VarPosTitel" })
  o[#o + 1] = variable "VarMmArt" { type = "integer", value = 0 }
  o[#o + 1] = timer "TimLaser" { interval = 200, active = false, on_tick = function(self) laser_takt() end }
  o[#o + 1] = variable "Parameterpfad" { type = "string", value = "" }
  o[#o + 1] = variable "Transfertext" { type = "string", value = "" }
  o[#o + 1] = variable "Parametertitel" { type = "string", value = "" }
  return o
end

-- The colours, pictures and fonts of the measuring screens, their windows
-- and the variables of the task road, as the last objects of the dialog.
function messbildschirme()
  local o = {
    color "Hellgrau" { rgb = 0xE8E8E8 },
    color "Cyan" { rgb = 0x00FFFF },
    color "Gelb" { rgb = 0xFFFF00 },
    color "ColBlack" { rgb = 0x000000 },
    color "Gruen" { rgb = 0x00A000 },
    color "Blau" { rgb = 0x0000FF },
    tile "B_Nx4" { file = "daso_logo.png" },
    tile "B_Nx7" { file = "daso_logo.png" },
    font "FontAchse" { family = "Sans", size = 10 },
    font "FontText" { family = "Sans", size = 8 },
    -- The temperature state's sign on the measuring window's state canvas.
    icon "IcoMeasZustand" { file = "temperatur.png" },
  }
  for n = 1, 19 do o[#o + 1] = tile ("MBILD" .. n) { file = "daso_logo.png" } end
  o[#o + 1] = messfenster()
  o[#o + 1] = diagrammfenster()
  o[#o + 1] = laserfenster()
  o[#o + 1] = diagnosefenster()
  o[#o + 1] = bildschirm.FRec2()
  o[#o + 1] = bildschirm.FKopftexte()
  o[#o + 1] = ergebnisseite()
  return verbinde(o, messvariablen())
end

-- The laser acceptance run: the axis is driven from the start to the end
-- and the counter card is latched at every step (one reading per target, a
-- block of readings at the first target, or a block at once); its readings
-- go to laserabnahme.dat and to the DASO file chosen, and the core's box
-- tells the end. The correction-value run records or checks the axis
-- correction in three passes beside a reference file and writes its report.
-- While the window shows, the timer shows the axis position.
local laserfelder = { { "EdtLaserAnfang", 1 }, { "EdtLaserEnde", 2 }, { "EdtLaserSchritt", 3 }, { "EdtLaserAnzahl", 4 } }

-- One step of the run with the text given (blank padded, so that the core's
-- answer of up to 15 characters comes back whole); the answer.
local function laserschritt(typ, text)
  LaserText.value = text .. string.rep(" ", 15 - #text)
  GNMeasProc(typ, 1, LaserText)
  return LaserText.value
end

function laser_zeigen()
  Fnb_StarteLaser(0)
  FLaser.visible = true
  TimLaser.active = true
end

function laser_takt()
  if not FLaser.visible then
    TimLaser.active = false
    return
  end
  SttLaserWert.text = laserschritt(0, "")
end

-- The settings typed go to the core, which shows what it keeps; the mode
-- and the file chosen; then the run is armed.
function laser_starten()
  for _, f in ipairs(laserfelder) do
    local feld = _ENV[f[1]]
    if feld.content ~= "" then feld.content = laserschritt(f[2], feld.content) end
  end
  laserschritt(RdbnLaserModus2.active and 7 or (RdbnLaserModus3.active and 8 or 9), "")
  laserschritt(RdbnLaserDatei2.active and 11 or (RdbnLaserDatei3.active and 12 or 10), "")
  laserschritt(6, "")
end

-- The correction-value run's reference values and report through the file
-- dialog.
function laserkorrektur_datei(typ)
  if FileEinAusLesen(FLaser, 10, LaserPfad, typ == 3 and 1 or 0, LaserTitel) ~= 1 then return end
  Fnl_LaserCheck2(typ, 1, LaserPfad)
end

function laserfenster()
  local R, P, T, E = radiobutton, pushbutton, statictext, edittext
  return bedienfenster("FLaser", "Laserabnahme", 120, 80, 560, 420, verbinde(
    zeilen(10, 10, 200, 0, { { "SttLaserAnfang", "Anfang" }, { "SttLaserEnde", "Ende" },
                             { "SttLaserSchritt", "Schritt" }, { "SttLaserAnzahl", "Messwerte je Position" } }, 30),
    teile(220, 10, 110, 24, 30, 1, {
      { E, "EdtLaserAnfang", "" }, { E, "EdtLaserEnde", "" }, { E, "EdtLaserSchritt", "" }, { E, "EdtLaserAnzahl", "" },
    }),
    {
      groupbox "GboxLaserModus" { xleft = 350, ytop = 5, width = 200, height = 100, title = "",
        radiobutton "RdbnLaserModus1" { xleft = 5, ytop = 5, width = 190, height = 24, text = "Einzeln", active = true },
        radiobutton "RdbnLaserModus2" { xleft = 5, ytop = 35, width = 190, height = 24, text = "Block" },
        radiobutton "RdbnLaserModus3" { xleft = 5, ytop = 65, width = 190, height = 24, text = "Sofort" },
      },
      statictext "SttLaserDatei" { xleft = 10, ytop = 135, width = 200, height = 22, text = "Datei" },
      groupbox "GboxLaserDatei" { xleft = 215, ytop = 128, width = 200, height = 34, title = "",
        radiobutton "RdbnLaserDatei1" { xleft = 5, ytop = 5, width = 60, height = 24, text = "1", active = true },
        radiobutton "RdbnLaserDatei2" { xleft = 70, ytop = 5, width = 60, height = 24, text = "2" },
        radiobutton "RdbnLaserDatei3" { xleft = 135, ytop = 5, width = 60, height = 24, text = "3" },
      },
      statictext "SttLaserPos" { xleft = 10, ytop = 175, width = 200, height = 22, text = "Position" },
      statictext "SttLaserWert" { xleft = 220, ytop = 175, width = 200, height = 22, text = "" },
      statictext "SttLaserKorr" { xleft = 10, ytop = 270, width = 400, height = 22, text = "Korrekturwerte" },
    },
    teile(10, 215, 125, 28, 34, 4, {
      { P, "PushLaserStarten", "Starten", { on_select = function(self) laser_starten() end } },
      { P, "PushLaserEinzel", "Einzelwert", { on_select = function(self) SttLaserWert.text = laserschritt(13, "") end } },
      { P, "PushLaserHalt", "Halt", { on_select = function(self) laserschritt(5, "") end } },
      -- The laser's comparison with the machine's measuring system.
      { P, "PushLaserVergleich", "", { on_select = function(self) Fnl_AskParam2Text(50, VarAbfrage, 0) end } },
    }),
    teile(10, 300, 125, 28, 34, 4, {
      { P, "PushLaserKorrStart", "Messreihe", { on_select = function(self) Fnl_LaserCheck2(1, 1, LaserPfad) end } },
      { P, "PushLaserKorrRef", "Referenz laden", { on_select = function(self) laserkorrektur_datei(3) end } },
      { P, "PushLaserKorrBericht", "Bericht", { on_select = function(self) laserkorrektur_datei(4) end } },
      { P, "PushLaserKorrNeu", "Neu", { on_select = function(self) Fnl_LaserCheck2(5, 1, LaserPfad) end } },
      -- The settings of the correction values' laser check.
      { P, "PushLaserKorrEinst", "", { on_select = oeffnet("FLaserCheck") } },
    }),
    tasten(420, 380, { { "PushLaserEnde", "Schliessen", function(self)
      FLaser.visible = false
      TimLaser.active = false
    end } })))
end

-- Diagnostics of the measuring run: the vibration test (readings in a row
-- written to temp\schwingungstest.txt), the temperature control log, the
-- contact measurement in both directions and the off-line entry of an X/Z
-- pair, which a running task takes as its reading.
function diagnose_zeigen()
  Diagnosetext.value = ""
  Fnv_Kontrolldatei(3, Diagnosetext)
  EdtKontrollIntervall.content = Diagnosetext.value
  FDiagnose.visible = true
end

-- A setting of the vibration test from its field, shown as the core keeps it.
local function schwingung_setzen(aktion, feld)
  if feld.content == "" then return end
  Diagnosetext.value = feld.content
  Fnv_Schwingungstest(aktion, 0, Diagnosetext)
  feld.content = Diagnosetext.value
end

function diagnosefenster()
  local P, T, E = pushbutton, statictext, edittext
  return bedienfenster("FDiagnose", "Diagnose", 120, 80, 560, 460, verbinde(
    zeilen(10, 10, 200, 0, { { "SttSchwingung", "Schwingungstest" }, { "SttSchwAnzahl", "Messwerte" },
                             { "SttSchwVerz", "Verzoegerung" } }, 30),
    teile(220, 40, 110, 24, 30, 1, { { E, "EdtSchwAnzahl", "" }, { E, "EdtSchwVerz", "" } }),
    teile(10, 100, 125, 28, 34, 4, {
      { P, "PushSchwStart", "Start", { on_select = function(self)
        schwingung_setzen(1, EdtSchwAnzahl)
        schwingung_setzen(2, EdtSchwVerz)
        Fnv_Schwingungstest(3, 0, Diagnosetext)
      end } },
      { P, "PushSchwStopp", "Stopp", { on_select = function(self) Fnv_Schwingungstest(4, 0, Diagnosetext) end } },
      { P, "PushSchwLeeren", "Datei leeren", { on_select = function(self) Fnv_Schwingungstest(6, 0, Diagnosetext) end } },
    }),
    zeilen(10, 145, 200, 0, { { "SttKontroll", "Kontrolldatei" }, { "SttKontrollIntervall", "Intervall (min)" },
                              { "SttKontrollZeile", "Zeile" } }, 30),
    teile(220, 145, 200, 24, 30, 1, {
      { E, "EdtKontrollDatei", "" }, { E, "EdtKontrollIntervall", "" }, { E, "EdtKontrollZeile", "" },
    }),
    teile(430, 205, 120, 28, 34, 1, {
      { P, "PushKontrollOK", "Uebernehmen", { on_select = function(self)
        for _, f in ipairs({ { 1, EdtKontrollDatei }, { 3, EdtKontrollIntervall }, { 2, EdtKontrollZeile } }) do
          if f[2].content ~= "" then
            Diagnosetext.value = f[2].content
            Fnv_Kontrolldatei(f[1], Diagnosetext)
            if f[1] ~= 2 then f[2].content = Diagnosetext.value else f[2].content = "" end
          end
        end
      end } },
    }),
    zeilen(10, 245, 200, 0, { { "SttKontakt", "Kontaktmessung" } }),
    teile(220, 245, 100, 24, 0, 2, { { E, "EdtKontakt1", "" }, { E, "EdtKontakt2", "" } }),
    {
      statictext "SttKontaktMittel" { xleft = 220, ytop = 275, width = 100, height = 22, text = "" },
    },
    teile(430, 245, 120, 28, 34, 1, {
      { P, "PushKontaktMittel", "Mittelwert", { on_select = function(self)
        Kontakt1.value, Kontakt2.value, Kontaktmittel.value = EdtKontakt1.content, EdtKontakt2.content, ""
        Fnv_KontaktmessungUmkehr(Kontakt1, Kontakt2, Kontaktmittel)
        EdtKontakt1.content, EdtKontakt2.content = Kontakt1.value, Kontakt2.value
        SttKontaktMittel.text = Kontaktmittel.value
      end } },
    }),
    zeilen(10, 315, 200, 0, { { "SttOffline", "Offline X/Z" } }),
    teile(220, 315, 100, 24, 0, 2, { { E, "EdtOfflineX", "" }, { E, "EdtOfflineZ", "" } }),
    teile(430, 315, 120, 28, 34, 1, {
      { P, "PushOfflineNehmen", "Messen", { on_select = function(self)
        if Fnb_MwOfflineXZ(EdtOfflineX.content, EdtOfflineZ.content) ~= 1 then
          Fdv_FehlerTextMessen(2, Fehlertext)
          meldung(Fehlertext, FDiagnose.title)
        elseif AufgabeLaeuft.value ~= 0 then
          messablauf.messaktion(5, 0)
        end
      end } },
    }),
    tasten(420, 410, { { "PushDiagEnde", "Schliessen", schliesst("FDiagnose") } })))
end

return bausteine.modul("messen.lua", {
  diagnose_zeigen = diagnose_zeigen,
  laser_zeigen = laser_zeigen,
  messbildschirme = messbildschirme,
})
