-- The dialog file of kuvxp (the program loads it as "sicht.dll"): the start
-- windows, the main window FKuv with its menus and the objects that the
-- start, the language application and the start configuration address, the
-- dialog variables, the start, exit and timer rules and the rules for the
-- numbered events the program queues to FKuv.
--
-- Positions are dialog units at a screen factor of 1 (1024 x 768); the
-- start configuration scales every object by the screen factor.
-- Menu headers take the title of the window they stand for (the language
-- gives windows their titles; menus have none of their own in the kit).

-- The menu headers after a language was applied.
local function menutitel()
  MDaso1.text = FAktpar.title
  MDaso2.text = FGage.title
  MDaso3.text = PushReferenzKonf.text
  MDaso4.text = FRec.title
end

-- A language chosen from the menu: apply it, then the menu headers.
local function sprache(index)
  if GNLanguage(index) == 0 then
    menutitel()
    SttKopf.text = FKuv.title
  end
end

-- Choice and parameter screens: a unit button of a set window shows the
-- open set in its unit.
local function satzeinheit(self)
  ISSetSort(VarSatzArt.value, 0, 4)
end

-- Choice and parameter screens: a set window with its name field, two unit
-- buttons, its value fields (twenty unless told) and a store button, the
-- objects named after its stem ("C5": EdtC5_01, RdbnC5_1, RdbnC5_2,
-- EdtC5_1 .. EdtC5_20, PushC5_OK). The store button stores the open set of
-- the set type the set list was opened for; a window may name its store
-- button otherwise.
local function satzfenster(titel, stamm, felder, speichertaste)
  felder = felder or 20
  local w = { xleft = 120, ytop = 60, width = 400 + 180 * ((felder - 1) // 20), height = 700, title = titel,
    visible = false,
    on_close = function(self) self.visible = false end,
    edittext ("Edt" .. stamm .. "_01") { xleft = 10, ytop = 10, width = 250, height = 24, content = "" },
    radiobutton ("Rdbn" .. stamm .. "_1") { xleft = 270, ytop = 10, width = 60, height = 24, text = "mm", active = true,
                                           on_select = satzeinheit },
    radiobutton ("Rdbn" .. stamm .. "_2") { xleft = 330, ytop = 10, width = 60, height = 24, text = "in.",
                                           on_select = satzeinheit },
  }
  for k = 1, felder do
    w[#w + 1] = edittext ("Edt" .. stamm .. "_" .. k) { xleft = 10 + 180 * ((k - 1) // 20),
      ytop = 20 + 30 * ((k - 1) % 20 + 1), width = 160, height = 24, content = "" }
  end
  w[#w + 1] = pushbutton (speichertaste or ("Push" .. stamm .. "_OK")) { xleft = 200, ytop = 50, width = 160, height = 28,
    text = "Speichern",
    on_select = function(self)
      ISSetSort(VarSatzArt.value, 0, 2)
      _ENV["FConf" .. stamm:sub(2)].visible = false
    end }
  return w
end

-- Choice and parameter screens: a table of the core's editors (measuring
-- forces, contact balls, setting standards). Field k of the stem shows the
-- editor's line k (field 1 the count), row r has its unit label r and, from
-- row 3, its row label r + 2; the two unit buttons, a check button for the
-- field typed last, a sort and a store button. aufruf(action, field) calls
-- the table's callback; the unit buttons change the unit with the caption
-- of the button chosen.
local function tabellenfelder(t)
  -- The window's raster (characters and lines, set by the start
  -- configuration) places the group; its own raster 1 places its objects.
  local xr, yr = t.raster[1], t.raster[2]
  local function teile(px, r) return (px + r - 1) // r end
  local breite = t.zweite and 510 or 350
  local hoehe = 5 + 22 * t.zeilen + 25
  local g = { xleft = teile(10, xr), ytop = teile(30, yr), width = teile(breite, xr), height = teile(hoehe, yr),
              xraster = 1, yraster = 1, title = "" }
  local zuletzt = nil
  local function feld(name, x, y, nummer)
    return edittext (name) { xleft = x, ytop = y, width = 90, height = 20, content = "", userdata = nummer,
      on_change = function(self) zuletzt = self end }
  end
  g[#g + 1] = feld(t.wert .. "1", 110, 5, 1)
  for r = 1, t.zeilen do
    local y = 5 + 22 * r
    if r >= 3 then
      g[#g + 1] = statictext (t.zeile .. (r + 2)) { xleft = 5, ytop = y, width = 100, height = 20, text = tostring(r) }
    end
    g[#g + 1] = feld(t.wert .. (r + 1), 110, y, r + 1)
    g[#g + 1] = statictext (t.einheit .. r) { xleft = 205, ytop = y, width = 55, height = 20, text = "" }
    if t.zweite then
      g[#g + 1] = feld(t.zweite .. r, 265, y, r + 11)
      g[#g + 1] = statictext (t.zweite_einheit .. r) { xleft = 360, ytop = y, width = 55, height = 20, text = "",
                                                        visible = false }
    end
  end
  local function einheit_gewaehlt(self)
    if not self.active then return end
    _ENV[t.variable].value = self.text
    t.aufruf(4, 0)
  end
  local x = breite - 85
  g[#g + 1] = radiobutton (t.knopf1) { xleft = x, ytop = 5, width = 80, height = 20, text = "", active = true,
                                       on_select = einheit_gewaehlt }
  g[#g + 1] = radiobutton (t.knopf2) { xleft = x, ytop = 27, width = 80, height = 20, text = "",
                                       on_select = einheit_gewaehlt }
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_P") { xleft = x, ytop = 60, width = 80, height = 24, text = "Pruefen",
    on_select = function(self)
      if not zuletzt then return end
      t.pruefen(zuletzt.userdata)
    end }
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_Sort") { xleft = x, ytop = 90, width = 80, height = 24, text = "Sortieren",
    on_select = function(self) t.aufruf(3, 0) end }
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_OK") { xleft = x, ytop = 120, width = 80, height = 24, text = "OK",
    on_select = function(self) t.aufruf(1, 0) end }
  return groupbox ("Gbox" .. t.stamm .. "_Tab") (g)
end

-- Choice and parameter screens: a table window opened from the menu: the
-- editor loads its table (laden), then the window shows.
function tabelle_oeffnen(fenster, laden)
  laden()
  fenster.visible = true
end

-- Choice and parameter screens: the events the method-selection canvas
-- queues to FKuv: 2 the method before, 4 the method after, 3 chooses the
-- method shown (its rows are built). Each event is noted with its
-- argument in Auswahlereignisse.
function verfahrenswahl(ereignis, schritt)
  Auswahlereignisse.value = Auswahlereignisse.value .. ereignis .. "(" .. tostring(schritt) .. ")"
  local v = tonumber(EdtVerfahren.content) or VarVerfahren.value
  if ereignis == 2 and v > 1 then v = v - 1 end
  if ereignis == 4 and v < VerfahrenHoechst.value then v = v + 1 end
  EdtVerfahren.content = tostring(v)
  VarVerfahren.value = v
  if ereignis == 3 then ISMeasCond(VarVerfahren) end
end

-- Measuring-run screens -----------------------------------------------------
-- The measuring window FMeas with the live cells, the Z and yoke cells, the
-- probe bar, the reversal display and the measuring keys, with the colours
-- and pictures they use (messbildschirme, the last objects of the dialog);
-- the result box and GOST display of the gauge window (ergebnisbox). A task
-- started from the main window shows FMeas and runs the measuring timer
-- TimMeas until the task ends.
function messbildschirme()
  -- The rules of the task start, its end and the measuring keys (the
  -- keys hand the series' mean and spread to the window). The task start
  -- asks the core for the title and heading of the task; each series that
  -- reached its number of readings is evaluated, which moves the task from
  -- the setting standard (point 0) to the points of the gauge; after the
  -- last point the result pages and the protocol are built.
  function messaufgabe_starten()
    ISMessanzeigeNeu()
    Fnb_Messaufgabe(Aufgabentitel, Kopfzeile1, Kopfzeile2, Aufgabenbild, Onlinez)
    FMeas.title = Aufgabentitel.value
    SttMeas1_1.text = Kopfzeile1.value
    SttMeasKopf1.text = Kopfzeile1.value
    SttMeasKopf2.text = Kopfzeile2.value
    -- A new task starts again at the setting standard (point 0), with an
    -- empty series and list.
    punkte_neu(5)
    FMeas.visible = true
    AufgabeLaeuft.value = 1
    TimMeas.active = true
  end
  -- Points of the task taken again: kind 2 repeats the last point, kind 5
  -- starts again (kind 3 goes to point 0, kind 8 writes the heading of the
  -- result list); the series is cleared and the prompt follows.
  function punkte_neu(art)
    Fnb_AuswertenMessreihe(art, 0)
    if art == 5 then
      Fnb_AuswertenMessreihe(3, 0)
      Fnb_AuswertenMessreihe(8, 0)
      Aufgabenpunkt.value = 0
    elseif Aufgabenpunkt.value > 0 then
      Aufgabenpunkt.value = Aufgabenpunkt.value - 1
    end
    SttMeas1_4.text = tostring(Aufgabenpunkt.value)
    reihe_leeren()
  end
  -- The series and its list emptied for the next readings of the current
  -- point, with the point's prompt.
  function reihe_leeren()
    Fnl_MessAktionen(4, 0, Mittelwerttext, Streuungstext, Ausgleich)
    ISFillLb(LstbMeas2, 0, 1)
    hinweis_zeigen()
  end
  -- A series with its readings complete: evaluated, then cleared for the
  -- next point; after the last point the results show.
  function reihe_fertig()
    local weiter = Fnb_AuswertenMessreihe(1, 0)
    Aufgabenpunkt.value = Aufgabenpunkt.value + 1
    SttMeas1_4.text = tostring(Aufgabenpunkt.value)
    if weiter == 0 then ergebnis_zeigen() else reihe_leeren() end
  end
  -- The core's prompt for the operator (three lines, the point, the
  -- picture and the position hint) and the measuring keys it enables in
  -- the task's state: keys 1 to 4 are the reversal modes, then the take key.
  function hinweis_zeigen()
    Fnv_Kommentar(Hinweis1, Hinweis2, Hinweis3, Punkttext, Hinweisbild, Positionstext)
    SttMeasHinweis1.text = Hinweis1.value
    SttMeasHinweis2.text = Hinweis2.value
    SttMeasHinweis3.text = Hinweis3.value
    SttMeasPunkt.text = Punkttext.value
    SttMeasPosition.text = Positionstext.value
    if Hinweisbild.value >= 1 and Hinweisbild.value <= 19 then ISHauptfenster(Hinweisbild.value, 0) end
    Fnv_InitMesstasten(Taste1, Taste2, Taste3, Taste4, Tastenehmen, Tasterkalibriert)
    PushMeasMax.sensitive = Taste1.value ~= 0
    PushMeasMin.sensitive = Taste2.value ~= 0
    PushMeasDynMax.sensitive = Taste3.value ~= 0
    PushMeasDynMin.sensitive = Taste4.value ~= 0
    PushMeasNehmen.sensitive = Tastenehmen.value ~= 0
  end
  extern "Fnv_Kommentar" "void(string*, string*, string*, string*, integer*, string*)"
  extern "Fnv_InitMesstasten" "void(integer*, integer*, integer*, integer*, integer*, integer*)"
  -- The end of a task ends an outside system's job with it: the shell
  -- writes the result and acknowledges the partner's job.
  function messaufgabe_beenden()
    TimMeas.active = false
    AufgabeLaeuft.value = 0
    FMeas.visible = false
    if AussenAuftrag.value ~= 0 then
      AussenAuftrag.value = 0
      DDEMessen(nil, 1, nil)
    end
  end
  -- A job of an outside system (events 1004 and 1044): the core starts the
  -- task it has read from the job, and the measuring window opens.
  function aussenauftrag_starten()
    AussenAuftrag.value = 1
    messaufgabe_starten()
    SttMeas1_1.text = Aufgabentitel.value
  end
  -- A partner's end request (event 1002): the program ends; the exit rule
  -- saves the core's state.
  function aussenende()
    if AufgabeLaeuft.value ~= 0 then
      TimMeas.active = false
      AufgabeLaeuft.value = 0
    end
    stop()
  end
  function diagramm_zeigen()
    FDiagramm.visible = true
    ISGrafikHeadline(FontAchse)
    ISGrafikLinie(0, CnvDiagramm1, FontAchse, FontText, nil)
  end
  -- A series that has its required readings (3) or is full (1) is
  -- evaluated at once; after the last point the result page shows.
  function messaktion(typ, index)
    Messergebnis.value = Fnl_MessAktionen(typ, index, Mittelwerttext, Streuungstext, Ausgleich)
    SttMeasMittel.text = Mittelwerttext.value
    SttMeasStreuung.text = Streuungstext.value
    ISFillLb(LstbMeas2, 0, 1)
    if (typ == 1 or typ == 3) and (Messergebnis.value == 1 or Messergebnis.value == 3) then reihe_fertig() end
  end
  -- The end of the task's last point: the results count, the result page
  -- is built and shown with its footer, and the protocol stands in the
  -- record window, where it is saved (with the chart) and printed.
  function ergebnis_zeigen()
    messaufgabe_beenden()
    local mv = Fnl_AskMessverfahren(Toleranzart)
    if mv >= 9 and mv <= 11 then
      -- A measuring-instrument task: its term over the points taken.
      Fnv_AuswertungMessmittel()
      Fnl_EndeMessmittel(1)
    end
    Fnl_MessAbbruch(1)
    Fnv_ErgebnisUebersicht()
    ISRecord(0, Seitenpfad)
    ISTxtFoot(0)
    FNext.visible = true
    Protokollpfad.value = ""
    ISRecord(1, Protokollpfad)
    FRec.visible = true
  end
  extern "ISMessanzeigeNeu" "integer()"
  extern "Fnb_Messaufgabe" "integer(string*, string*, string*, string*, integer*)"
  extern "Fnb_AuswertenMessreihe" "integer(integer, integer)"
  extern "Fnl_MessAbbruch" "integer(integer)"
  extern "Fnv_ErgebnisUebersicht" "void()"
  extern "Fnl_AskMessverfahren" "integer(integer*)"
  extern "Fnv_AuswertungMessmittel" "void()"
  extern "Fnl_EndeMessmittel" "integer(integer)"
  extern "ISFillLb" "integer(object, integer, integer)"
  extern "FileEinAusLesen" "integer(object, integer, string*, integer, string*)"
  extern "GNISRecord" "integer(integer, string*)"
  extern "DDEMessen" "integer(object, integer, object)"
  extern "Fnl_MessAktionen" "integer(integer, integer, string*, string*, integer*)"
  extern "GNMeasProc" "integer(integer, integer, string*)"
  extern "ISCleanWindow" "integer()"
  extern "ISGrafikKreis" "integer(object, integer, object, object, object, object)"
  extern "ISRecord" "void(integer, string*)"
  extern "ISRecordOG" "void(integer, string*)"
  extern "ISPrintOutRecord" "integer(integer)"
  extern "ISRecHead" "integer(integer, string)"
  extern "ISGrafikHeadline" "integer(object)"
  extern "ISGrafikLinie" "integer(integer, object, object, object, object)"
  extern "ISKnopfUmkehr" "void(integer)"
  extern "ISShowReversal" "integer(object, object, object)"
  extern "ISHauptfenster" "integer(integer, integer)"
  extern "ISTxtFoot" "void(integer)"
  extern "ISMeasButton" "void(integer, integer)"
  extern "MessageboxAufrufen" "integer(integer, integer, integer, integer, integer, string, string)"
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
    icon "IcoMeasZustand" { file = "daso_logo.png" },
  }
  for n = 1, 19 do o[#o + 1] = tile ("MBILD" .. n) { file = "daso_logo.png" } end
  -- Ten character cells of a value display in a row.
  local function zellen(nachsilbe, y)
    local z = {}
    for k = 1, 10 do
      z[#z + 1] = statictext ("SttMeasAnzeige_" .. k .. nachsilbe) {
        xleft = 20 + 24 * (k - 1), ytop = y, width = 24, height = 30, text = "" }
    end
    return z
  end
  local m = {}
  local function dazu(liste) for _, x in ipairs(liste) do m[#m + 1] = x end end
  dazu(zellen("", 20))
  dazu({
    statictext "SttMeasAnzeige_11" { xleft = 270, ytop = 20, width = 80, height = 30, text = "", visible = false },
    statictext "SttMeasAnzeige_12" { xleft = 350, ytop = 20, width = 40, height = 30, text = "", visible = false },
    statictext "SttZwert_4_L" { xleft = 400, ytop = 20, width = 200, height = 24, text = "" },
    statictext "SttGisesdemowert" { xleft = 400, ytop = 50, width = 60, height = 20, text = "" },
    statictext "SttMeasGises" { xleft = 109, ytop = 60, width = 4, height = 16, text = "" },
    pushbutton "Push_G45Accept" { xleft = 470, ytop = 50, width = 100, height = 24, text = "OK", sensitive = false },
    statictext "SttAnzeigeZ" { xleft = 10, ytop = 90, width = 260, height = 36, text = "" },
  })
  dazu(zellen("z", 94))
  dazu({
    statictext "SttMeas22_2" { xleft = 280, ytop = 94, width = 110, height = 24, text = "" },
    statictext "SttZwert_4" { xleft = 400, ytop = 94, width = 110, height = 24, text = "" },
    statictext "SttGanganzeige" { xleft = 520, ytop = 94, width = 160, height = 24, text = "", visible = false },
    statictext "SttZplusOnline" { xleft = 400, ytop = 130, width = 160, height = 24, text = "" },
    statictext "SttZplusOnline2" { xleft = 570, ytop = 130, width = 160, height = 24, text = "" },
    statictext "SttAnzeigeY" { xleft = 280, ytop = 130, width = 110, height = 24, text = "Y" },
  })
  local joch = zellen("y", 20)
  joch.xleft, joch.ytop, joch.width, joch.height, joch.title = 10, 160, 270, 60, "Y"
  m[#m + 1] = groupbox "Gbv_Ywert" (joch)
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
  m[#m + 1] = groupbox "GbvUmkehr" (umkehr)
  dazu({
    statictext "SttMeas2_13" { xleft = 10, ytop = 230, width = 140, height = 24, text = "" },
    statictext "SttMeasKopf1" { xleft = 230, ytop = 230, width = 520, height = 18, text = "" },
    statictext "SttMeasKopf2" { xleft = 230, ytop = 250, width = 520, height = 18, text = "" },
    canvas "CnvMeasZustand" { xleft = 160, ytop = 226, width = 57, height = 44, visible = false,
                              canvasfunc = "FG_EventFunc" },
    listbox "LstbMeas2" { xleft = 10, ytop = 270, width = 300, height = 150 },
    -- The operator prompt of the core: the point, three lines, the position.
    statictext "SttMeasPunkt" { xleft = 530, ytop = 270, width = 60, height = 24, text = "" },
    statictext "SttMeasHinweis1" { xleft = 320, ytop = 330, width = 430, height = 22, text = "" },
    statictext "SttMeasHinweis2" { xleft = 320, ytop = 354, width = 430, height = 22, text = "" },
    statictext "SttMeasHinweis3" { xleft = 320, ytop = 378, width = 430, height = 22, text = "" },
    statictext "SttMeasPosition" { xleft = 600, ytop = 270, width = 150, height = 24, text = "" },
    statictext "SttMeasMittel" { xleft = 320, ytop = 270, width = 200, height = 24, text = "" },
    statictext "SttMeasStreuung" { xleft = 320, ytop = 300, width = 200, height = 24, text = "" },
    -- The take key: one reading of the series.
    pushbutton "PushMeasNehmen" { xleft = 10, ytop = 170, width = 200, height = 44, text = "Messen",
      on_select = function(self) messaktion(1, 0) end },
    -- Delete the task's points and start again at point 0; the reversal
    -- value, clear the series, end the task.
    pushbutton "PushMeasL" { xleft = 10, ytop = 430, width = 140, height = 28, text = "Loeschen",
      on_select = function(self) punkte_neu(5) end },
    pushbutton "PushMeasUmk" { xleft = 160, ytop = 430, width = 140, height = 28, text = "Umkehrwert",
      on_select = function(self) messaktion(3, 0) end },
    pushbutton "PbvMeasDel" { xleft = 310, ytop = 430, width = 140, height = 28, text = "Loeschen",
      on_select = function(self) messaktion(4, 0) end },
    pushbutton "PushMeasDiagramm" { xleft = 610, ytop = 430, width = 140, height = 28, text = "Diagramm",
      on_select = function(self) diagramm_zeigen() end },
    pushbutton "PushMeasEnde" { xleft = 460, ytop = 430, width = 140, height = 28, text = "Ende",
      on_select = function(self) messaufgabe_beenden() end },
  })
  dazu(zusatz.FMeas())
  m.xleft, m.ytop, m.width, m.height, m.title, m.visible = 20, 40, 760, 560, "Messen", false
  m.on_close = function(self) messaufgabe_beenden() end
  o[#o + 1] = window "FMeas" (m)
  -- The chart window: the heading canvas and the chart of the result.
  o[#o + 1] = window "FDiagramm" { xleft = 40, ytop = 40, width = 700, height = 560, title = "", visible = false,
    on_close = function(self) self.visible = false end,
    canvas "Canvas3" { xleft = 10, ytop = 10, width = 100, height = 100, canvasfunc = "FG_EventFunc" },
    canvas "CnvDiagramm1" { xleft = 120, ytop = 10, width = 500, height = 400, canvasfunc = "FG_EventFunc" },
    pushbutton "PushGrafEnde" { xleft = 120, ytop = 420, width = 120, height = 28, text = "Zurueck",
                                on_select = function(self) FDiagramm.visible = false end },
  }
  -- The window of a loaded record and the result page.
  -- Load a chosen record with its charts, write it back after editing.
  o[#o + 1] = window "FRec2" { xleft = 60, ytop = 60, width = 600, height = 460, title = "", visible = false,
    on_close = function(self) self.visible = false end,
    edittext "EdtFRec2" { xleft = 10, ytop = 10, width = 580, height = 400, multiline = true, maxchars = 200 },
    pushbutton "PushFRec2Laden" { xleft = 10, ytop = 420, width = 140, height = 28, text = "Laden ...",
      on_select = function(self)
        if FileEinAusLesen(FRec2, 2, Ladepfad, 1, Protokollname) == 1 then
          ISRecord(6, Ladepfad)
          ISRecHead(0, Protokollname.value)
        end
      end },
    -- Only a record loaded here is written back, to the file it came from.
    pushbutton "PushFRec2Sichern" { xleft = 160, ytop = 420, width = 140, height = 28, text = "Sichern",
      on_select = function(self)
        if Ladepfad.value ~= "" then ISRecord(9, Ladepfad) end
      end },
    table.unpack(zusatz.FRec2()),
  }
  -- The header texts the operator keeps for laser checks, check records
  -- and temperature notes, loaded from their files.
  local kopf = { xleft = 80, ytop = 80, width = 620, height = 470, title = "Kopftexte", visible = false,
    on_close = function(self) self.visible = false end }
  for k, name in ipairs({ "EdtLaserCheck_rechts", "EdtCheck1", "EdtCheck2", "EdtCheck3", "EdtCheck4",
                          "EdtTempInfo" }) do
    kopf[#kopf + 1] = edittext (name) { xleft = 10, ytop = 10 + 70 * (k - 1), width = 600, height = 64,
                                        multiline = true, maxchars = 800, content = "" }
  end
  o[#o + 1] = window "FKopftexte" (kopf)
  function kopftexte_laden()
    for index = 4, 9 do GNISRecord(index, Kopfdateiname) end
  end
  o[#o + 1] = window "FNext" { xleft = 60, ytop = 60, width = 600, height = 520, title = "", visible = false,
    on_close = function(self) self.visible = false end,
    edittext "EdtFNext" { xleft = 10, ytop = 10, width = 580, height = 300, multiline = true, maxchars = 200 },
    pushbutton "PushNextA2" { xleft = 10, ytop = 320, width = 120, height = 28, text = "" },
    pushbutton "PushNextA3" { xleft = 140, ytop = 320, width = 120, height = 28, text = "" },
    pushbutton "PushNextA7" { xleft = 270, ytop = 320, width = 120, height = 28, text = "" },
    groupbox "GboxNextA5" { xleft = 400, ytop = 320, width = 190, height = 60, title = "", visible = false },
    table.unpack(zusatz.FNext()),
  }
  o[#o + 1] = variable "Messergebnis" { type = "integer", value = 0 }
  o[#o + 1] = variable "Mittelwerttext" { type = "string", value = "" }
  o[#o + 1] = variable "Streuungstext" { type = "string", value = "" }
  o[#o + 1] = variable "Ausgleich" { type = "integer", value = 0 }
  -- What the core's prompt and its measuring keys hand out.
  for _, n in ipairs({ "Hinweis1", "Hinweis2", "Hinweis3", "Punkttext", "Positionstext" }) do
    o[#o + 1] = variable (n) { type = "string", value = "" }
  end
  for _, n in ipairs({ "Hinweisbild", "Taste1", "Taste2", "Taste3", "Taste4", "Tastenehmen", "Tasterkalibriert" }) do
    o[#o + 1] = variable (n) { type = "integer", value = 0 }
  end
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
  o[#o + 1] = variable "Ladepfad" { type = "string", value = "" }
  o[#o + 1] = variable "Seitenpfad" { type = "string", value = "" }
  o[#o + 1] = variable "Protokollname" { type = "string", value = "" }
  o[#o + 1] = variable "Kopfdateiname" { type = "string", value = "" }
  return o
end

-- The result box with its captions, values, units, marks and the GOST
-- display; the column titles and the first sign stand in the main window.
-- The box's children stand in its raster of 10 by 16 (set by the start
-- configuration): two units from row to row, values at 25 (the shell moves
-- them to 25 or 35 by gauge type), their units 10 further right, the second
-- value column at 45.
function ergebnisbox()
  local e = {}
  for n = 1, 10 do
    e[#e + 1] = statictext ("SttAnzeige" .. n) { xleft = 1, ytop = 1 + 2 * (n - 1), width = 22, height = 1,
                                                  text = "", visible = false }
  end
  for n = 1, 14 do
    local spalte = (n >= 8 and n <= 12) and 20 or 0
    local zeile = (n >= 8 and n <= 12) and n - 6 or (n == 13 and 6 or (n == 14 and 7 or n))
    e[#e + 1] = statictext ("SttBwert" .. n) { xleft = 25 + spalte, ytop = 1 + 2 * (zeile - 1), width = 9,
                                               height = 1, text = "", visible = false }
    e[#e + 1] = statictext ("SttMasseinheit" .. n) { xleft = 35 + spalte, ytop = 1 + 2 * (zeile - 1),
                                                     width = 5, height = 1, text = "", visible = false }
  end
  for n = 2, 5 do
    e[#e + 1] = statictext ("SttPlusMinus" .. n) { xleft = 23, ytop = 1 + 2 * (n - 1), width = 2, height = 1,
                                                   text = "", visible = false }
  end
  for n = 1, 3 do
    e[#e + 1] = statictext ("SttBwert_Strich" .. n) { xleft = 43, ytop = 1 + 2 * n, width = 1, height = 1,
                                                      text = "-", visible = false }
  end
  e[#e + 1] = popup "PopbGesamtbez" { xleft = 1, ytop = 20, width = 30, height = 2, visible = false }
  for n = 1, 8 do
    e[#e + 1] = groupbox ("GboxGostAusw" .. n) { xleft = 62, ytop = 1 + 2 * (n - 1), width = 14, height = 2,
                                                 title = "", visible = false,
      statictext ("SttGostW" .. n) { xleft = 4, ytop = 4, width = 130, height = 22, text = "" },
    }
  end
  e[#e + 1] = statictext "SttGost2A" { xleft = 77, ytop = 1, width = 2, height = 1, text = "*", visible = false }
  e[#e + 1] = statictext "SttGost2B" { xleft = 77, ytop = 3, width = 2, height = 1, text = "*", visible = false }
  e.xleft, e.ytop, e.width, e.height, e.title, e.visible = 10, 40, 800, 380, "", false
  e.xraster, e.yraster = 10, 16
  return groupbox "Ergebnis" (e)
end

-- The edit objects of the record window: instrument head, head, body, foot.
function protokollobjekte()
  return groupbox "GboxFRecTexte" { xleft = 10, ytop = 10, width = 580, height = 380, title = "",
    edittext "EdtFRec_SAP" { xleft = 5, ytop = 5, width = 570, height = 40, multiline = true, maxchars = 800 },
    edittext "EdtFRec_K" { xleft = 5, ytop = 50, width = 570, height = 60, multiline = true, maxchars = 800 },
    edittext "EdtFRec" { xleft = 5, ytop = 115, width = 570, height = 170, multiline = true, maxchars = 60000 },
    edittext "EdtFRec_F" { xleft = 5, ytop = 290, width = 570, height = 50, multiline = true, maxchars = 800 },
    edittext "EdtSp_Nottel_Liste" { xleft = 5, ytop = 375, width = 570, height = 1, multiline = true,
                                    maxchars = 10000, visible = false },
    -- Store the record with its charts at a chosen path, print it, and
    -- open the header texts.
    pushbutton "PushFRecSpeichern" { xleft = 5, ytop = 345, width = 140, height = 26, text = "Speichern ...",
      on_select = function(self)
        if FileEinAusLesen(FRec, 2, Protokollpfad, 0, Protokollname) == 1 then ISRecord(3, Protokollpfad) end
      end },
    pushbutton "PushFRecDrucken" { xleft = 155, ytop = 345, width = 140, height = 26, text = "Drucken",
      on_select = function(self) ISPrintOutRecord(1) end },
    pushbutton "PushFRecKopftexte" { xleft = 305, ytop = 345, width = 140, height = 26, text = "Kopftexte",
      on_select = function(self)
        kopftexte_laden()
        FKopftexte.visible = true
      end },
  }
end
-- End of the measuring-run screens -------------------------------------------

-- Operator screens ----------------------------------------------------------
-- The windows, objects, messages and menus the rest of the program's screens
-- need: each window group is built by a function of its own below, from rows
-- of objects laid out by `teile`. Objects that belong to a window declared
-- above are collected in `zusatz` under that window's label; the window
-- takes them as its last children (so the child order of its own objects,
-- which the start configuration relies on, stays as it is).
zusatz = {}

-- Lays out objects row by row: `spalten` objects of width `breite` side by
-- side, `abstand` units from row to row, from (x, y). Each entry is
-- { class, label, text, attributes }; the text becomes an edit field's
-- content, and lists and popups take none.
function teile(x, y, breite, hoehe, abstand, spalten, eintraege)
  local liste = {}
  for i, e in ipairs(eintraege) do
    local k, z = (i - 1) % spalten, (i - 1) // spalten
    local a = { xleft = x + k * (breite + 10), ytop = y + z * abstand, width = breite, height = hoehe }
    local klasse, name, text = e[1], e[2], e[3]
    if klasse == edittext then
      a.content = text or ""
    elseif klasse == statictext or klasse == pushbutton or klasse == radiobutton or klasse == checkbox then
      a.text = text or ""
    end
    for schluessel, wert in pairs(e[4] or {}) do a[schluessel] = wert end
    liste[#liste + 1] = klasse(name)(a)
  end
  return liste
end

-- The lists given, one after the other, as one list.
function verbinde(...)
  local alle = {}
  for _, liste in ipairs({ ... }) do
    for _, x in ipairs(liste) do alle[#alle + 1] = x end
  end
  return alle
end

-- A rule that hides the named window (cancel and OK keys of a screen).
function schliesst(fenstername)
  return function(self) _ENV[fenstername].visible = false end
end

-- A rule that shows the named window.
function zeigt(fenstername)
  return function(self) _ENV[fenstername].visible = true end
end

-- A window of the screens below: hidden at start, closed by its frame.
function bedienfenster(name, titel, x, y, breite, hoehe, kinder, mehr)
  local w = { xleft = x, ytop = y, width = breite, height = hoehe, title = titel, visible = false,
              on_close = function(self) self.visible = false end }
  for _, k in ipairs(kinder) do w[#w + 1] = k end
  for schluessel, wert in pairs(mehr or {}) do w[schluessel] = wert end
  return window(name)(w)
end

-- A group box with the given children.
function gruppe(name, titel, x, y, breite, hoehe, kinder, mehr)
  local g = { xleft = x, ytop = y, width = breite, height = hoehe, title = titel }
  for _, k in ipairs(kinder) do g[#g + 1] = k end
  for schluessel, wert in pairs(mehr or {}) do g[schluessel] = wert end
  return groupbox(name)(g)
end

-- The windows of the screens below in the order of the window menu, with
-- the text of their menu item.
fensterliste = {
  { "FSetA", "Endmasssatz" }, { "FSetB", "Satzpositionen" }, { "FChangeTol", "Toleranz aendern" },
  { "FConf_Referenzsatz", "Referenzsatz" }, { "FReferenz", "Referenz" }, { "FLoad", "Messlast" },
  { "FStore_A", "Speichern" }, { "FEin4", "Kanaele" }, { "FEin6", "Einstellungen" }, { "FSet3", "Messgeraet" },
  { "FSet5", "Temperatur" }, { "FSet7", "Schnittstelle" }, { "FSet8", "Einheiten" }, { "FFnstP1", "Parameter" },
  { "FSp_Ggg", "Gewindegrenzen" }, { "FSp_A", "Grenzen" }, { "W_GggSteigung", "Steigung" },
  { "W_Mb_T", "Messbedingungen T" }, { "W_Mb_A", "Messbedingungen A" }, { "FAnzmm", "Anzeige" },
  { "FInfo", "Info" }, { "FInst", "Geraetewechsel" }, { "FConf1_T", "Taster" }, { "FConf1_T2", "Tastersatz" },
  { "FConf1_Op", "Ringnormale" }, { "FConf3", "Kontaktkugeln" }, { "FConf8", "Tasterstift" },
  { "FConf9", "Korrekturwerte" }, { "FConf9_A", "Achsen" }, { "FConf91", "Messschieber" },
  { "FConf10", "Zahnradkugeln" }, { "FConf11", "Kalibrierung" }, { "FConf12", "Messkraftliste" },
  { "FCorr", "Korrektur" }, { "FRecOpt", "Protokollangaben" }, { "FWord", "Word" }, { "FExcel", "Excel" },
  { "FZVD", "ZVD" }, { "FQsys", "QSYS" }, { "FStore_PRK", "Protokoll speichern" },
  { "FStore_PRN", "Druckdatei" }, { "FStore_DBEING", "Datenbank" }, { "FStore_L", "Laden" },
  { "FWarnung", "Warnung" }, { "FSterbo", "Sterbo" },
}
-- The window table given with the objects appended as its last children.
function mit_zusatz(w, objekte)
  for _, v in ipairs(objekte) do w[#w + 1] = v end
  return w
end

-- A window of the list above, titled as its menu item.
local function fenster(name, x, y, breite, hoehe, kinder, mehr)
  local titel = name
  for _, f in ipairs(fensterliste) do
    if f[1] == name then titel = f[2] end
  end
  return bedienfenster(name, titel, x, y, breite, hoehe, kinder, mehr)
end

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- Texts the rules and the program read: the messages of the message box
-- (their text is the dialog variable's value, which the language sets) and
-- two plain message resources.
local function meldungen()
  local o = {}
  for _, n in ipairs({ "AusschussStopp", "Aussend", "EXPORT", "FehlerText", "GageFalse", "Ggrad", "Gordn", "Gost",
                       "Hinweis", "IBR_Referenz", "IMPORT", "INCH", "Kernd", "MM", "MbedFalse", "MessenStopp",
                       "NoIdentification", "OhneMesssystem", "PosConey", "PosConez", "TFeldFalse", "Warnung",
                       "WarnungCrossOver" }) do
    o[#o + 1] = variable(n) { type = "string", value = "" }
  end
  o[#o + 1] = message "Stfrei" { text = "" }
  o[#o + 1] = message "TxtCancel" { text = "Abbruch" }
  return o
end

-- Shows a message of the list above in the message box.
function meldung(text, titel)
  Messagebox1.text = text.value
  Messagebox1.title = titel or "DASO-MS"
  Messagebox1:show()
end

-- Measuring screen: the keys and displays beside the live values.
local function messen_zusatz()
  local g = verbinde(
    teile(10, 470, 140, 28, 34, 5, {
      { P, "PushMeasBezug", "Bezugswert" }, { P, "PushMeasStat", "Statistik" }, { P, "PushMeasUm", "Umschlag" },
      { P, "PushSpezialkegel", "Spezialkegel" }, { P, "Thermo_Model", "Temperatur" },
      { P, "PushG45kalib", "Kalibrieren" }, { P, "B_Meas", "" }, { P, "B_AnzMM", "" },
      { C, "Cb_Messunsicherheit", "Messunsicherheit" }, { C, "Cb_Tastelement", "Tastelement" },
    }),
    teile(530, 270, 220, 20, 22, 1, {
      { T, "SttMeas2_8", "" }, { T, "SttMeas2_8Pos", "" }, { T, "Stt_G45kalib", "" },
      { T, "SttMessstellenStift", "" }, { T, "SttViewHeat9", "" },
    }),
    {
      listbox "LstbMeas4" { xleft = 320, ytop = 330, width = 200, height = 90, visible = false },
      gruppe("Gb_G45Balken", "", 400, 50, 60, 0, {}, { visible = false }),
      gruppe("Gb_G45X", "", 470, 50, 0, 0, {}, { visible = false }),
      gruppe("GboxAnzeigeZplus", "", 570, 150, 160, 0, {}, { visible = false }),
    })
  return g
end
zusatz.FMeas = messen_zusatz

-- The result page: the keys of the next step and of an outside system.
zusatz.FNext = function() return verbinde(
  teile(10, 390, 110, 28, 34, 5, {
    { P, "PushNextA1", "Weiter" }, { P, "PushNextA5", "Lehre" }, { P, "PushNextA6", "Naechstes Teil" },
    { P, "PushNextAChart", "Grafik" }, { P, "PushNextAZurueck", "Zurueck" }, { P, "PushNextAZurueckSatz", "Satz" },
    { P, "PushNextAWord", "Word", { visible = false } }, { P, "B_Next5", "" },
  }),
  teile(10, 460, 180, 20, 22, 3, {
    { T, "SttNextKlasse", "" }, { T, "SttNextNotGo", "" }, { T, "SttNextParameter", "" },
    { T, "SttNextTestpiece", "" },
  }),
  {
    gruppe("GboxNextA4", "", 400, 390, 190, 90, teile(5, 15, 80, 24, 30, 2, {
      { P, "PushNextA8", "Export" }, { P, "B_Next4", "" }, { T, "SttNextCalvin", "" },
    }), { visible = false }),
  }) end

-- Main window: the method pictures the start configuration places.
zusatz.FKuv = function() return teile(420, 260, 64, 32, 0, 5, {
  { image, "B_Mvf5", nil, { picture = B_daso_mbe } }, { image, "B_Mvf7", nil, { picture = B_daso_mbe } },
  { image, "B_Mvf8", nil, { picture = B_daso_mbe } }, { image, "B_Mvf10", nil, { picture = B_daso_mbe } },
  { image, "B_Mvf11", nil, { picture = B_daso_mbe } },
}) end
-- The short display beside the main window: value, yoke, reversal and
-- force groups and its own point list.
zusatz.FConf_Kurzanzeige = function() return {
  statictext "Stt_Kurzanzeige_oben" { xleft = 10, ytop = 115, width = 180, height = 20, text = "" },
  pushbutton "PushMeasAusw_K" { xleft = 190, ytop = 112, width = 100, height = 26, text = "" },
  gruppe("GboxKurzWerte", "", 10, 140, 280, 60, {
    gruppe("GboxxWert_K", "", 5, 5, 130, 24, {}),
    gruppe("GboxyWert_K", "", 140, 5, 130, 24, {}, { xraster = 8, yraster = 1 }),
    gruppe("GboxKurzKraft", "", 5, 30, 270, 24, { gruppe("GboxMahrkraft_kurz", "", 2, 2, 260, 20, {}) }),
  }),
  gruppe("GboxAnzeige_K", "", 10, 205, 135, 30, {}),
  gruppe("GboxUmkehrpunkt_K2", "", 150, 205, 140, 30, {}),
  gruppe("GboxXquer_K", "", 10, 240, 135, 30, {}),
  gruppe("GboxDemoXZ_K", "", 150, 240, 140, 30, {}),
  listbox "LstbMeas2_K" { xleft = 10, ytop = 275, width = 280, height = 80 },
} end

-- Menus: the channel switch, the device data, the axis corrections, and a
-- window menu that opens every screen.
zusatz.MDaso1 = function() return {
  menuitem "MDaso1_5" { text = "Weiter", sensitive = false, on_select = zeigt("FNext") },
  menuitem "MDaso1_5CSV" { text = "CSV-Werte", on_select = zeigt("FCsv") },
} end
zusatz.MDaso3 = function() return {
  menuitem "MDaso3_1_A" { text = "Justage A", on_select = zeigt("FConf1") },
  menuitem "MDaso3_12" { text = "Zahnradrollen", on_select = function() satzliste(5) end },
  menuitem "MDaso3_13" { text = "Achskorrektur", on_select = zeigt("FConf9") },
  menuitem "MDaso3_15" { text = "Messschieber", on_select = zeigt("FConf91") },
  menuitem "MDaso3_16" { text = "Messkraftliste", on_select = zeigt("FConf12") },
  menuitem "MDaso3_Velkar" { text = "Taster", on_select = zeigt("FConf1_T") },
  menuitem "MDaso3_Velkar2" { text = "Tastersatz", on_select = zeigt("FConf1_T2") },
} end
zusatz.MDaso5 = function() return { menuitem "MDaso5_3" { text = "Francais", on_select = function() sprache(3) end } } end

-- The set list of a set type (0 wires, 1 balls, 2 gauge blocks, 3 gear
-- balls, 4 stylus constants, 5 gear rolls, 6 check-pin standards).
function satzliste(art)
  VarSatzArt.value = art
  ISSortiment(art, 0, 0)
  FConf5_6.visible = true
end

function weitere_menues()
  local fenstermenue = { text = "Fenster" }
  for _, f in ipairs(fensterliste) do
    local name = f[1]
    fenstermenue[#fenstermenue + 1] = menuitem("Mi_" .. name) { text = f[2], on_select = zeigt(name) }
  end
  return {
    menu "MDaso2_2_box" { text = "Kanaele",
      menuitem "MDaso2_2_ON" { text = "Ein", on_select = zeigt("FEin4") },
      menuitem "MDaso2_2_OFF" { text = "Aus" },
      menuitem "MDaso2_2_ON_X4" { text = "Ein X4", visible = false },
      menuitem "MDaso2_2_ON_ZME" { text = "Ein ZME" },
    },
    menu "MDaso3_9_box" { text = "Korrektur",
      menuitem "MDaso3_9" { text = "Korrekturwerte", on_select = zeigt("FConf9_A") },
    },
    menu "MDaso_Geraetedaten" { text = "Geraetedaten",
      menuitem "Mi_Info" { text = "Info", on_select = zeigt("FInfo") },
      menuitem "Mi_Wechsel" { text = "Geraetewechsel", on_select = zeigt("FInst") },
      menuitem "MKunden" { text = "Kunden", on_select = zeigt("FStore_DBEING") },
    },
    menu "MDaso6" (fenstermenue),
  }
end

-- Rows of caption and field: each entry { caption label, caption text,
-- field class, field label } gives a caption at x and its field beside it.
local function zeilen(x, y, breite1, breite2, eintraege, abstand)
  local liste = {}
  abstand = abstand or 28
  for i, e in ipairs(eintraege) do
    local yy = y + (i - 1) * abstand
    if e[1] then
      liste[#liste + 1] = statictext(e[1]) { xleft = x, ytop = yy, width = breite1, height = 22, text = e[2] or "" }
    end
    if e[3] then
      local a = { xleft = x + breite1 + 10, ytop = yy, width = breite2, height = 22 }
      if e[3] == edittext then a.content = "" elseif e[3] ~= popup and e[3] ~= listbox then a.text = "" end
      liste[#liste + 1] = e[3](e[4])(a)
    end
  end
  return liste
end

-- A row of keys at the foot of a window.
local function tasten(x, y, eintraege)
  local liste = {}
  for i, e in ipairs(eintraege) do
    liste[#liste + 1] = pushbutton(e[1]) { xleft = x + (i - 1) * 130, ytop = y, width = 120, height = 28, text = e[2],
                                           on_select = e[3] }
  end
  return liste
end

-- Gauge-block and reference sets: the set of blocks (A), its positions (B),
-- a tolerance change, the reference set and the reference positions.
local function satzfenster_ab()
  return {
    fenster("FSetA", 80, 40, 760, 560, verbinde(
      zeilen(10, 10, 200, 300, {
        { "SttFSetA_0", "Satz" }, { "SttFSetA_1", "Vorlage" }, { "SttFSetA_2", "Bezeichnung" },
        { "SttFSetA_3", "Datei" }, { "SttFSetA_4", "mm" }, { "SttFSetA_5", "Anzahl" }, { "SttFSetA_6", "oberes Abmass" },
        { "SttFSetA_7", "unteres Abmass" }, { "SttFSetA_8", "" }, { "SttFSetA_9", "" }, { "SttFSetA_10", "Referenz" },
        { "SttFSetA_11", "" }, { "SttFSetA_12", "" }, { "SttFSetA_13", "Grad" }, { "SttFSetA_14", "Ordnung" },
        { "SttFSetA_42", "Pos." },
      }, 26),
      teile(540, 10, 200, 24, 30, 1, {
        { R, "RdbnSetARing", "Ring", { active = true } }, { R, "RdbnSetADorn", "Dorn" }, { R, "RdbnSetAStifte", "Stifte" },
        { R, "RdbnSetAEndmass", "Endmass" }, { R, "RdbnSetAEndmassStandard", "Endmass Standard" },
        { C, "CbFSetA_Schrittweite", "Schrittweite" }, { C, "CbFSetA_Sort", "Sortieren" },
      }),
      tasten(10, 500, {
        { "PushFSetA_Hinzu", "Hinzufuegen" }, { "PushFSetA_Loeschen", "Loeschen" },
        { "PushFSetA_Speichern", "Speichern" }, { "PushFSetA_SpeichernAls", "Speichern als" },
        { "PushFSetA_Ende", "Schliessen", schliesst("FSetA") },
      }))),
    fenster("FSetB", 100, 60, 760, 560, verbinde(
      zeilen(10, 10, 160, 200, {
        { "SttSetBVorlagen", "Vorlagen" }, { "SttSetBBez", "Bezeichnung" }, { "SttSetBDatei", "Datei" },
        { "SttSetB2", "Endmass" }, { "SttSetBPos", "Position" }, { "SttSetBAnzpos", "Anzahl" },
        { "SttSetBAnzStellen", "Stellen" }, { "SttSetBMax", "max" }, { "SttSetBCentre", "Mitte" },
        { "SttSetBMitte", "" }, { "SttSetBMitteGost", "" }, { "SttSetBAbw", "Abw." }, { "SttSetBAbw1", "" },
        { "SttSetBAbw2", "" }, { "SttSetBSpanne", "Spanne" }, { "SttSetBRef", "Referenz" }, { "SttSetBn", "" },
      }, 26),
      teile(400, 10, 160, 28, 34, 2, {
        { P, "PushSetBneu", "Neu" }, { P, "PushSetBladen", "Laden" }, { P, "PushSetBaendern", "Aendern" },
        { P, "PushSetBL", "Loeschen" }, { P, "PushSetBEinzel", "Einzeln" }, { P, "PushSetBKomplett", "Komplett" },
        { P, "PushSetBT", "Toleranz", { on_select = zeigt("FChangeTol") } }, { P, "PushSetBF", "Formular" },
      }),
      tasten(400, 500, { { "PushSetBEnde", "Ende", schliesst("FSetB") } }))),
    fenster("FChangeTol", 200, 150, 420, 220, verbinde(
      zeilen(10, 10, 180, 200, {
        { "SttChangeToll_1", "Toleranz" }, { "SttChangeToll_oT", "obere Toleranz" },
        { "SttChangeToll_uT", "untere Toleranz" },
      }),
      teile(10, 100, 180, 24, 0, 2, { { R, "Rb_ChangeTol_1", "Einzeln", { active = true } }, { R, "Rb_ChangeTol_2", "Alle" } }),
      tasten(10, 150, { { "Pb_ChangeTol_OK", "OK", schliesst("FChangeTol") },
                        { "Pb_ChangeTol_Abb", "Abbruch", schliesst("FChangeTol") } }))),
    fenster("FConf_Referenzsatz", 100, 60, 760, 520, verbinde(
      zeilen(10, 10, 160, 220, {
        { "SttReferenzsatz", "Referenzsatz" }, { "SttRefSatz1", "Satz" }, { "SttRefSatz1a", "" },
        { "SttRefSatz2", "Anzahl" }, { "SttRefSatz3", "" }, { "SttRefSatz4", "Kennung" }, { "SttRefSatz5", "Anzahl" },
        { "SttRefSatz6", "" }, { "SttRefSatz7", "" }, { "SttRefSatzBez", "Bezeichnung" }, { "SttRefSatzKat", "Ordnung" },
        { "SttRefSatzFile", "Datei" },
      }),
      teile(420, 10, 150, 24, 30, 2, {
        { R, "RdbnRefSatz1", "mm", { active = true } }, { R, "RdbnRefSatz2", "inch" },
        { R, "RbRefsatz1", "Satz 1", { active = true } }, { R, "RbRefsatz2", "Satz 2" },
        { C, "CbRefSatz_Id", "Kennung" }, { C, "Cb_Ref_Auto", "automatisch" },
      }),
      teile(420, 120, 150, 28, 34, 2, {
        { P, "PushRefSatz_Neu", "Neu" }, { P, "PushRefSatz_Laden", "Laden" }, { P, "PushRefSatz_Aendern", "Aendern" },
        { P, "PushRefSatz_Add", "Hinzu" }, { P, "PushRefSatz_Del", "Loeschen" }, { P, "PushRefSatz_Store", "Speichern" },
      }),
      tasten(420, 460, { { "PushRefSatz_OK", "OK", schliesst("FConf_Referenzsatz") },
                         { "PushRefSatz_Ab", "Abbruch", schliesst("FConf_Referenzsatz") } }))),
    fenster("FReferenz", 150, 100, 620, 300, verbinde(
      teile(10, 10, 590, 22, 28, 1, {
        { T, "SttReferenzposition1", "" }, { T, "SttReferenzposition2", "" }, { T, "SttReferenzposition4", "" },
        { T, "SttReferenzposition1_mbe", "" }, { T, "SttReferenzposition2_mbe", "" },
      }),
      tasten(10, 240, { { "PushReferenzOK", "OK", schliesst("FReferenz") },
                        { "PushReferenzOK_mbe", "OK", schliesst("FReferenz") } }))),
  }
end

-- Settings: measuring load, storing, channels, settings, instrument,
-- temperature, interface, units and the parameter page.
local function einstellfenster()
  return {
    fenster("FLoad", 150, 100, 520, 300, verbinde(
      zeilen(10, 10, 200, 260, { { "SttLoad1", "Messlast" }, { "SttLoad2", "Seite 1" }, { "SttLoad3", "Seite 2" },
                                 { "SttLoad4", "Last" }, { "SttLoad5", "Stufe" } }),
      tasten(10, 240, { { "PushLoadOK", "OK", schliesst("FLoad") }, { "PushLoadPos", "Laden" } }))),
    fenster("FStore_A", 150, 100, 420, 160, tasten(10, 100, {
      { "PushSavePos", "Speichern" }, { "PushStoreA_Ende", "Schliessen", schliesst("FStore_A") } })),
    fenster("FEin4", 120, 80, 560, 380, verbinde(
      zeilen(10, 10, 260, 100, { { "SttEin4_1", "Kanal" }, { "SttEin4_2", "Zustand" }, { "SttEin4_3", "Geraet" },
                                 { "SttEin4_4", "X" }, { "SttEin4_5", "Z" }, { "SttEin4_6", "Karte" } }),
      teile(380, 10, 160, 24, 30, 1, {
        { R, "RdbnEin4_0", "Kanal", { active = true } }, { R, "RdbnEin4_1", "Ein" }, { R, "RdbnEin4_2", "Aus" },
        { R, "RdbnEin4_3", "Ein" }, { R, "RdbnEin4_4", "Ein" },
      }),
      teile(10, 190, 160, 22, 0, 3, { { T, "SttCard1", "Karte 1" }, { T, "SttCard2", "Karte 2" }, { T, "SttCard3", "Karte 3" } }),
      tasten(10, 320, { { "PushEin4_OK", "OK", schliesst("FEin4") } }))),
    fenster("FEin6", 120, 80, 560, 360, verbinde(
      zeilen(10, 10, 260, 200, { { "SttEin6_1", "Einstellungen" }, { "SttEin6_6", "Schnittstelle" },
                                 { "SttEin6_7", "Baudrate" }, { "SttEin6_8", "Datenbits" }, { "SttEin6_9", "Paritaet" } }),
      zeilen(10, 160, 260, 200, { { "SttSeriell1", "COM 1" }, { "SttSeriell2", "COM 2" }, { "SttSeriell3", "COM 3" },
                                  { "SttSeriell4", "COM 4" } }),
      tasten(10, 300, { { "PushEin6_OK", "OK", schliesst("FEin6") } }))),
    -- Not scaled: positions in raster units of 10 by 16.
    fenster("FSet3", 150, 100, 520, 320, {
      pushbutton "PushFSet3_OK" { xleft = 1, ytop = 16, width = 12, height = 2, text = "OK", on_select = schliesst("FSet3") },
    }),
    fenster("FSet5", 150, 100, 560, 200, verbinde(
      zeilen(10, 10, 500, 10, { { "SttFSet5_1", "Endmasse" }, { "SttFSet5_2", "Temperatur" } }),
      tasten(10, 140, { { "PushFSet5_OK", "OK", schliesst("FSet5") } }))),
    fenster("FSet7", 150, 100, 420, 160, verbinde(
      zeilen(10, 10, 300, 10, { { "SttFSet7_1", "Schnittstelle" } }),
      tasten(10, 100, { { "PushFSet7_OK", "OK", schliesst("FSet7") } }))),
    fenster("FSet8", 150, 100, 460, 240, verbinde(
      zeilen(10, 10, 200, 200, { { "SttFSet8_1", "Einheit" }, { "SttFSet8_N", "Nennmass" }, { "SttFSet8_T", "Toleranz" } }),
      teile(10, 100, 120, 24, 0, 2, { { R, "RdbnFSet8_mm", "mm", { active = true } }, { R, "RdbnFSet8_in", "inch" } }),
      tasten(10, 180, { { "PushFSet8_OK", "OK", schliesst("FSet8") } }))),
    fenster("FFnstP1", 100, 60, 700, 460, verbinde(
      zeilen(10, 10, 300, 10, {
        { "SttFnstP1_0", "Parameter" }, { "SttFnstP1_1", "" }, { "SttFnstP1_3", "" }, { "SttFnstP1_4", "" },
        { "SttFnstP1_4a", "" }, { "SttFnstP1_4b", "" }, { "SttFnstP1_4c", "" }, { "SttFnstP1_4d", "" },
        { "SttFnstP1_5", "" }, { "SttFnstP1_6", "" },
      }),
      teile(330, 10, 160, 24, 30, 2, {
        { R, "RdbnFnstP1_01", "mm", { active = true } }, { R, "RdbnFnstP1_02", "inch" },
        { R, "RdbnFnstP1_11", "mm", { active = true } }, { R, "RdbnFnstP1_12", "inch" },
        { R, "RdbnFnstP1_21", "mm", { active = true } }, { R, "RdbnFnstP1_22", "inch" },
        { R, "RdbnFnstP1_51", "mm", { active = true } }, { R, "RdbnFnstP1_52", "inch" },
        { R, "RdbnFnstP1_43", "" },
      }),
      tasten(10, 400, { { "PushFnstP1_OK", "OK", schliesst("FFnstP1") } }))),
    fenster("FSp_Ggg", 120, 80, 520, 260, verbinde(
      zeilen(10, 10, 460, 10, { { "SttSp_Ggg0", "Gewinde" }, { "SttSp_Ggg6", "" }, { "SttSp_Ggg7", "" },
                                { "SttSp_Ggg8", "" } }),
      tasten(10, 200, { { "PushSp_Ggg2", "Abbruch", schliesst("FSp_Ggg") } }))),
    fenster("FSp_A", 120, 80, 520, 240, verbinde(
      zeilen(10, 10, 460, 10, { { "SttSp_A_0", "Grenzen" }, { "SttSp_A_6", "" }, { "SttSp_A_7", "" } }),
      tasten(10, 180, { { "PushSp_A_2", "Abbruch", schliesst("FSp_A") } }))),
    fenster("W_GggSteigung", 120, 80, 460, 160, tasten(10, 100, {
      { "PushGggExport", "Export" }, { "PushGgg_Ende", "Schliessen", schliesst("W_GggSteigung") } })),
    fenster("W_Mb_T", 120, 80, 420, 160, tasten(10, 100, { { "PushMb_T_Ende", "OK", schliesst("W_Mb_T") } })),
    fenster("W_Mb_A", 120, 80, 420, 160, tasten(10, 100, { { "PushMb_A_Ende", "OK", schliesst("W_Mb_A") } })),
    fenster("FAnzmm", 120, 80, 560, 360, verbinde(
      zeilen(10, 10, 200, 300, { { "Stt_M1320_1", "Anzeige" }, { "Stt_M1320_2", "" }, { "Stt_M1320_3", "" },
                                 { "Stt_M1320_4", "" }, { "Stt_M1320_5", "" }, { "Stt_M1320_6", "" },
                                 { "SttImg_2", "" }, { "SttMakro0", "" } }),
      tasten(10, 300, { { "PushAnzmm_OK", "OK", schliesst("FAnzmm") } }))),
    fenster("FInfo", 200, 150, 460, 200, verbinde(
      zeilen(10, 10, 400, 10, { { "SttHlnfo2", "DASO-MS" }, { "SttHlnfo3", "" }, { "SttHlnfo4", "" } }),
      tasten(10, 140, { { "PushInfo_OK", "OK", schliesst("FInfo") } }))),
    fenster("FInst", 100, 60, 640, 420, verbinde(
      zeilen(10, 10, 220, 300, {
        { "StFInst1", "" }, { "StFInst2", "Messgeraet" }, { "StFInst3", "Typ" }, { "StFInst4", "Seriennummer" },
        { "StFInst5", "Auswahl", popup, "PopInst7" }, { "StFInst6", "Z" }, { "StFInst7", "Kalibriert" },
        { "StFInst8", "Y" }, { "StFInst9", "Pruefer" }, { "StFInst10", "Datum" },
      }),
      tasten(10, 360, { { "PushFInst_Wechsel", "Wechseln" }, { "PushFInst_Abbruch", "Abbruch", schliesst("FInst") } }))),
  }
end

-- Configuration: probe and ring tables, contact balls, stylus, axis
-- corrections, callipers, gear balls, calibration and the force list.
local function tabellenfenster(name, kennung, mit_einheiten, zeilen_texte)
  local kinder = zeilen(10, 10, 200, 300, zeilen_texte)
  if mit_einheiten then
    kinder = verbinde(kinder, teile(10, 200, 120, 24, 0, 2, {
      { R, "RdbnC1_1_" .. kennung, "mm", { active = true } }, { R, "RdbnC1_2_" .. kennung, "inch" } }))
  end
  return fenster(name, 100, 60, 600, 420, verbinde(kinder, tasten(10, 360, {
    { "PushFConf1_H_" .. kennung, "Hinzu" }, { "PushFConf1_Ggg_" .. kennung, "Loeschen" },
    { "PushFConf1_OK_" .. kennung, "Speichern", schliesst(name) },
    { "PushFConf1_Ab_" .. kennung, "Abbruch", schliesst(name) } })))
end

local function konfigurationsfenster()
  local korrektur = {}
  for k = 1, 11 do
    korrektur[#korrektur + 1] = statictext ("StFConf9_N" .. k) { xleft = 1, ytop = k - 1, width = 7, height = 1, text = "" }
    korrektur[#korrektur + 1] = edittext ("EdtC9_" .. k) { xleft = 9, ytop = k - 1, width = 12, height = 1, content = "" }
    korrektur[#korrektur + 1] = statictext ("STFConf9_Me_" .. k) { xleft = 22, ytop = k - 1, width = 5, height = 1,
                                                                   text = "mm" }
  end
  local einheiten = {}
  for k = 12, 22 do
    einheiten[#einheiten + 1] = statictext ("STFConf9_Me_" .. k) { xleft = 5, ytop = 5 + 22 * (k - 12), width = 40,
                                                                   height = 20, text = "" }
  end
  return {
    tabellenfenster("FConf1_T", "T", true, { { "SttFConf1_2_T", "Anzahl" }, { "SttFConf1_5_T", "Taster" } }),
    tabellenfenster("FConf1_T2", "T2", true, { { "SttFConf1_2_T2", "Anzahl" } }),
    fenster("FConf1_Op", 100, 60, 600, 420, verbinde(
      zeilen(10, 10, 200, 300, { { "SttFConf1_1_Op", "Ringnormale" }, { "SttFConf1_2_Op", "Anzahl" },
                                 { "SttFConf1_3_Op", "Normal" } }),
      teile(10, 100, 200, 24, 0, 1, { { C, "Cb_Operator", "Pruefer" } }),
      tasten(10, 360, { { "PushFConf1_H_Op", "Hinzu" }, { "PushFConf1_Ggg_Op", "Loeschen" },
                        { "PushFConf1_OK_Op", "Speichern", schliesst("FConf1_Op") },
                        { "PushFConf1_Ab_Op", "Abbruch", schliesst("FConf1_Op") } }))),
    fenster("FConf3", 120, 80, 420, 160, tasten(10, 100, { { "PushFConf3_OK", "OK", schliesst("FConf3") } })),
    fenster("FConf8", 120, 80, 480, 200, verbinde(
      zeilen(10, 10, 200, 200, { { "SttC8_3", "Tasterstift" }, { "SttC8_4", "Durchmesser" } }),
      tasten(10, 140, { { "PushC8", "Abbruch", schliesst("FConf8") } }))),
    -- The window's height and place change for COM instruments.
    fenster("FConf9", 80, 40, 660, 460, verbinde(
      zeilen(10, 10, 140, 90, { { "SttFConf9_1", "Position" }, { "SttFConf9_2", "Wert" } }, 24),
      zeilen(330, 10, 140, 90, { { "SttFConf9_3", "Position" }, { "SttFConf9_4", "Wert" } }, 24),
      {
        gruppe("GboxFConf9_1", "", 10, 60, 240, 280, korrektur, { xraster = 8, yraster = 24 }),
        gruppe("Gb_ueberFConf9", "", 270, 60, 60, 260, einheiten, { visible = false }),
      },
      zeilen(340, 60, 140, 150, { { "SttC9_2", "Bezeichnung" }, { "SttC9_3", "Abstand" }, { "SttC9_4", "Anzahl" },
                                  { "SttC9_7", "" }, { "SttC9_abst", "Abstand" }, { "SttC9_anz", "Anzahl" },
                                  { "SttC9_von", "von" } }),
      tasten(10, 400, { { "PushC9_Sp", "Speichern" }, { "PushC9_Ab", "Abbruch", schliesst("FConf9") } }),
      -- Eleven values at a time: the block before and the block after.
      teile(340, 250, 140, 26, 0, 2, {
        { P, "PushKwZurueck", "<<", { on_select = function(self)
            KwStart.value = KwStart.value >= 11 and KwStart.value - 11 or 0
            ISNextKwBlock(KwStart.value)
          end } },
        { P, "PushKwWeiter", ">>", { on_select = function(self)
            KwStart.value = KwStart.value + 11
            ISNextKwBlock(KwStart.value)
          end } } }))),
    fenster("FConf9_A", 100, 60, 600, 360, verbinde(
      teile(10, 10, 260, 24, 30, 1, {
        { R, "RdbnC9_A_0", "X", { active = true } }, { R, "RdbnC9_A_1", "Y" }, { R, "RdbnC9_A_2", "Z" },
        { R, "RdbnC9_A_3", "X und Z" }, { R, "RdbnC9_A_4", "Z" }, { R, "RdbnModel_K9_A", "" },
      }),
      zeilen(300, 10, 120, 150, { { "SttA1_0", "Achse" }, { "SttA1_1", "" }, { "SttA1_1Z", "Z" }, { "SttA1_2", "" },
                                  { "SttA1_4", "" }, { "SttA1_5", "" } }),
      teile(300, 190, 260, 24, 30, 1, { { C, "Cb_A1_3", "Achse 3" }, { C, "Cb_A1_4", "Achse 4" } }),
      tasten(10, 300, { { "PushC9A_OK", "OK", schliesst("FConf9_A") } }))),
    fenster("FConf91", 120, 80, 560, 260, verbinde(
      zeilen(10, 10, 500, 10, { { "SttC91_1", "Messschieber" }, { "SttC91_2", "" }, { "SttC91_3", "" },
                                { "SttC91_4", "" }, { "SttC91_5", "" } }),
      tasten(10, 200, { { "PushC91_Sp", "Speichern" }, { "PushC91_Ab", "Abbruch", schliesst("FConf91") } }))),
    fenster("FConf11", 150, 100, 460, 180, verbinde(
      zeilen(10, 10, 400, 10, { { "SttFConf11_1", "Kalibrierung" } }),
      tasten(10, 120, { { "PushFConf11_OK", "OK", schliesst("FConf11") },
                        { "PushFConf11_Ab", "Abbruch", schliesst("FConf11") } }))),
    fenster("FConf12", 120, 80, 560, 320, verbinde(
      zeilen(10, 10, 240, 250, { { "SttC12_1", "Messkraefte" }, { "SttC12_3", "" }, { "SttC12_4", "" },
                                 { "SttC12_5", "" }, { "SttC12_6", "Kanal" }, { "SttC12_7", "" }, { "SttC12_8", "" } }),
      tasten(10, 260, { { "PushC12_Sp", "Speichern" }, { "PushC12_Ab", "Abbruch", schliesst("FConf12") } }))),
    fenster("FCorr", 150, 100, 460, 160, verbinde(
      zeilen(10, 10, 400, 10, { { "SttCorr_1", "Korrektur" } }),
      tasten(10, 100, { { "PushCorr_Ab", "Zurueck", schliesst("FCorr") } }))),
  }
end

-- Record contents and the exports to Word, Excel, ZVD and QSYS.
local function exportfenster(art, titel, mitkomplett)
  local n = art == "ZVD" and "ZVD" or art
  local kinder = zeilen(10, 10, 220, 260, {
    { "St" .. n .. "_C0", titel }, { "St" .. n .. "_C2", "Datei" }, { "St" .. n .. "_C3", "Vorlage" },
    { "St" .. n .. "_C4", "Ordner" }, { "St" .. n .. "_C8", "Ziel" } })
  kinder = verbinde(kinder, teile(10, 160, 200, 24, 30, 2, {
    { C, "Cb" .. n .. "_C1", "Kopf" }, { C, "Cb" .. n .. "_C2", "Grafik" } }))
  if mitkomplett then
    kinder = verbinde(kinder, zeilen(10, 220, 220, 10, { { "StExcel_C5", "Tabelle" } }),
                      teile(10, 250, 200, 24, 0, 1, { { C, "Cb_Excelkomplett", "komplett" } }))
  end
  return fenster("F" .. n, 100, 60, 620, 360, verbinde(kinder, tasten(10, 300, {
    { "Pb" .. n .. "_C1", "Datei" }, { "Pb" .. n .. "_C2", "Vorlage" }, { "Pb" .. n .. "_C8", "Export" },
    { "Pb" .. n .. "_CRet", "Zurueck", schliesst("F" .. n) } })))
end

local function protokollfenster()
  local qsys = {}
  for k = 1, 20 do
    qsys[#qsys + 1] = statictext ("Stt_Qsys" .. k) { xleft = 10 + 200 * ((k - 1) // 10), ytop = 10 + 26 * ((k - 1) % 10),
                                                    width = 190, height = 22, text = "" }
  end
  return {
    fenster("FRecOpt", 120, 80, 520, 340, verbinde(
      teile(10, 10, 230, 24, 30, 2, {
        { C, "Cb_ReportNo", "Protokollnummer" }, { C, "Cb_ValidUntil", "Gueltig bis" },
        { C, "Cb_Hersteller", "Hersteller" }, { C, "Cb_zugehoerig", "zugehoerig" },
        { C, "Cb_Bezeichnung", "Bezeichnung" }, { C, "Cb_Einstellnormal", "Einstellnormal" },
        { C, "Cb_Temperatur", "Temperatur" }, { C, "Cb_Messunsicherheit_2", "Messunsicherheit" },
        { C, "Cb_LetzteKalibrierung", "Letzte Kalibrierung" },
      }),
      tasten(10, 280, { { "PushRecOpt_OK", "OK", schliesst("FRecOpt") } }))),
    exportfenster("Word", "Word"),
    (function()
      local f = exportfenster("Excel", "Excel", true)
      return f
    end)(),
    fenster("FZVD", 100, 60, 660, 420, verbinde(
      zeilen(10, 10, 220, 300, { { "StZVD_C2", "Datei" }, { "StZVD_C3", "Vorlage" }, { "StZVD_C4", "Ordner" },
                                 { "StZVD_C5", "Tabelle" }, { "StZVD_C6", "Vorlagen" }, { "StZVD_C7", "Liste" },
                                 { "StZVD_C8", "Ziel" } }),
      teile(10, 210, 150, 28, 34, 4, {
        { P, "PbZVD_C1", "Datei" }, { P, "PbZVD_C2", "Vorlage" }, { P, "PbZVD_C8", "Export" },
        { P, "PbZVD_COpen", "Oeffnen" }, { P, "PbZVD_AL", "Alle" }, { P, "PbZVD_L", "Loeschen" },
        { P, "PbZVD_SP", "Speichern" }, { P, "PbZVD_CRet", "Zurueck", { on_select = schliesst("FZVD") } },
      }))),
    fenster("FQsys", 100, 60, 440, 340, verbinde(qsys, tasten(10, 280, {
      { "PbQSYS_CRet", "Zurueck", schliesst("FQsys") } }))),
    fenster("FStore_PRK", 150, 100, 420, 160, tasten(10, 100, { { "PushPRK_Ende", "OK", schliesst("FStore_PRK") } })),
    fenster("FStore_PRN", 150, 100, 420, 160, tasten(10, 100, { { "PushPRN_Ende", "OK", schliesst("FStore_PRN") } })),
    fenster("FStore_DBEING", 150, 100, 420, 160,
            tasten(10, 100, { { "PushDBEING_Ende", "OK", schliesst("FStore_DBEING") } })),
    fenster("FStore_L", 150, 100, 420, 160, tasten(10, 100, { { "PushStoreL_Ende", "OK", schliesst("FStore_L") } })),
    fenster("FWarnung", 200, 150, 420, 160, tasten(10, 100, { { "PushWarnung_OK", "OK", schliesst("FWarnung") },
                                                           { "PbStartOK2", "Abbruch", schliesst("FWarnung") } })),
    fenster("FSterbo", 200, 150, 420, 160, tasten(10, 100, { { "PushSterbo_OK", "OK", schliesst("FSterbo") } })),
  }
end

-- All windows of the screens above.
function neue_fenster()
  return verbinde(meldungen(), satzfenster_ab(), einstellfenster(), konfigurationsfenster(), protokollfenster())
end

-- Objects of windows declared in the dialog: settings pages 1 and 2.
zusatz.FSet1 = function() return verbinde(
  zeilen(440, 10, 160, 120, { { "SttFSet1_2", "Temperatur" }, { "SttFSet1_3", "Einheit" }, { "SttFSet1_4", "Zyklus" },
                              { "SttFSet1_71", "" } }),
  teile(440, 130, 140, 24, 28, 2, {
    { R, "RdbnFSet1_11", "mm", { active = true } }, { R, "RdbnFSet1_12", "inch" },
    { R, "RdbnFSet1_21", "mm", { active = true } }, { R, "RdbnFSet1_22", "inch" },
    { R, "RdbnFSet1_31", "automatisch", { active = true } }, { R, "RdbnFSet1_32", "von Hand" },
    { R, "RdbnFSet1_61", "ein", { active = true } }, { R, "RdbnFSet1_62", "aus" },
    { R, "RdbnFSet1_71", "mm", { active = true } }, { R, "RdbnFSet1_72", "inch" },
  }),
  tasten(440, 340, { { "PushFSet1_OK", "OK", schliesst("FSet1") } })) end
zusatz.FSet2 = function() return zeilen(10, 160, 150, 10, {
  { "SttFSet2_1", "Aufloesung" }, { "SttFSet2_11", "" }, { "SttFSet2_14", "" }, { "SttFSet2_24", "" },
  { "SttFSet2_31", "" }, { "SttFSet2_32", "" } }, 22) end
zusatz.GboxFSet2_1 = function() return teile(5, 12, 65, 22, 0, 4, {
  { R, "RdbnFSet2_11", "0.008", { active = true } }, { R, "RdbnFSet2_12", "0.010" }, { R, "RdbnFSet2_13", "" },
  { R, "RdbnFSet2_14", "" } }) end
zusatz.GboxFSet2_2 = function() return teile(5, 12, 65, 22, 0, 4, {
  { R, "RdbnFSet2_21", "0.008", { active = true } }, { R, "RdbnFSet2_22", "0.010" }, { R, "RdbnFSet2_23", "" },
  { R, "RdbnFSet2_24", "" } }) end

-- Setting standards (not scaled, a raster of 10 by 16): the captions and
-- keys of the table, in a box of its own at dialog units.
zusatz.FConf1 = function() return {
  gruppe("GboxFConf1_J", "", 1, 12, 38, 6, verbinde(
    teile(5, 5, 110, 20, 0, 3, { { T, "SttFConf1_1_J", "Einstellnormale" }, { T, "SttFConf1_3_J", "" },
                                 { T, "SttFConf1_4_J", "" } }),
    teile(5, 28, 85, 20, 0, 4, { { T, "SttFConf1_5_J", "" }, { T, "SttFConf1_6_J", "" }, { T, "SttFConf1_2_J", "" },
                                { T, "SttFConf1_4", "" } }),
    teile(5, 52, 64, 26, 0, 5, {
      { P, "PushFConf1_H_J", "Hinzu" }, { P, "PushFConf1_Ggg_J", "Loeschen" },
      { P, "PushFConf1_OK_J", "Speichern", { on_select = schliesst("FConf1") } },
      { P, "PushFConf1_Ab_J", "Abbruch", { on_select = schliesst("FConf1") } },
    }))),
} end
-- The contact-ball and force tables have their keys (check, sort, store)
-- beside the table itself.
zusatz.FConf4 = function() return {
  gruppe("GboxFConf4_Texte", "", 1, 28, 30, 2, teile(2, 2, 120, 20, 0, 2, {
    { T, "SttFConf4_2", "" }, { T, "SttFConf4_4", "" } })),
} end
zusatz.FConf7 = function() return {
  gruppe("GboxFConf7_Texte", "", 1, 58, 30, 3, teile(2, 2, 90, 20, 0, 3, {
    { T, "SttFConf7_2", "" }, { T, "SttFConf7_3", "" }, { T, "SttFConf7_4", "" } })),
} end
zusatz.FConf5_6 = function() return teile(320, 180, 160, 28, 40, 1, {
  { P, "PushFConf5_6_C", "Aendern", { on_select = function(self) ISSortiment(VarSatzArt.value, 1, 1) end } },
  { P, "PushFConf5_6_OK", "OK", { on_select = schliesst("FConf5_6") } } }) end

-- Set windows of balls, wires, gauge blocks and check-pin standards: the
-- captions, the set choice (a raster of 10 by 16) and their keys.
local function satzknoepfe(stamm, fenstername)
  return teile(180, 600, 100, 28, 0, 2, { { P, "Push" .. stamm .. "_Sort", "Sortieren" },
    { P, "Push" .. stamm .. "_Sp", "Speichern", { on_select = function(self)
      ISSetSort(VarSatzArt.value, 0, 2)
      _ENV[fenstername].visible = false
    end } } })
end
zusatz.FConf5 = function() return verbinde(
  zeilen(180, 50, 90, 100, { { "SttC5_1", "Kugeln" }, { "SttC5_2", "Satz" }, { "SttC5_2id", "Kennung" },
                             { "SttC5_4", "Anzahl" }, { "SttC5_5", "" } }),
  { gruppe("GboxC5_1", "", 180, 200, 220, 100, teile(1, 0, 10, 1, 1, 1, {
      { R, "RdbnC5_3", "1", { active = true } }, { R, "RdbnC5_4", "2" }, { R, "RdbnC5_5", "3" },
      { R, "RdbnC5_6", "mm" }, { R, "RdbnC5_7", "inch" } }), { xraster = 10, yraster = 16 }) },
  satzknoepfe("C5", "FConf5")) end
zusatz.FConf6 = function() return verbinde(
  zeilen(380, 140, 70, 90, { { "SttC6_1", "Draehte" }, { "SttC6_2", "Satz" }, { "SttC6_2id", "Kennung" },
                             { "SttC6_4", "Anzahl" }, { "SttC6_5", "" }, { "SttC6_6", "" }, { "SttC6_7", "" } }, 26),
  { gruppe("GboxC6_1", "", 380, 330, 170, 80, teile(1, 0, 7, 1, 1, 1, {
      { R, "RdbnC6_3", "1", { active = true } }, { R, "RdbnC6_4", "2" }, { R, "RdbnC6_5", "mm" },
      { R, "RdbnC6_6", "inch" } }), { xraster = 10, yraster = 16 }) },
  tasten(380, 420, { { "PushC6_Sort", "Sortieren" } }),
  { pushbutton "PushC6_Sp" { xleft = 380, ytop = 460, width = 120, height = 28, text = "Speichern",
                             on_select = function(self) ISSetSort(0, 0, 2) FConf6.visible = false end } }) end
zusatz.FConf13 = function() return verbinde(
  zeilen(380, 90, 90, 110, { { "SttFConf13_1", "Pruefstifte" }, { "SttFConf13_2", "Anzahl", edittext, "EdtFConf13_2" },
                             { "SttFConf13_4", "Schritt", edittext, "EdtFConf13_3" }, { "SttFConf13_5", "" },
                             { "SttFConf13_6", "von" }, { "SttFConf13_7", "Anz." }, { "SttC13_2id", "Kennung" } }),
  teile(380, 290, 100, 24, 0, 2, { { R, "RbConf13_1", "Stifte", { active = true } }, { R, "RbConf13_2", "Normale" } }),
  {
    listbox "LstbFConf13" { xleft = 380, ytop = 320, width = 210, height = 200 },
    popup "Pp_RefM" { xleft = 380, ytop = 530, width = 210, height = 24 },
  },
  teile(380, 560, 100, 28, 0, 2, { { P, "PushFConf13_H", "Hinzu" }, { P, "PushFConf13_Ggg", "Loeschen" } }),
  { pushbutton "PushFConf13_OK" { xleft = 380, ytop = 600, width = 120, height = 28, text = "Speichern",
                                  on_select = function(self) ISSetSort(6, 0, 2) FConf13.visible = false end } }) end
zusatz.FConf2 = function() return {
  gruppe("GboxFConf2_1", "", 200, 10, 180, 60, teile(1, 0, 10, 1, 1, 1, {
    { T, "SttFConf2_Satz", "Satz" }, { T, "SttFConf2_Anz", "" } }), { xraster = 8, yraster = 20 }),
} end

-- Gauge selection: the nominal data of tapers, gears and threads and the
-- tolerance choices below the selection lists.
zusatz.FLehrenwahl = function() return {
  gruppe("GboxNominDaten", "", 10, 290, 740, 320, verbinde(
    zeilen(10, 10, 200, 120, {
      { "SttNomin0", "Lehre" }, { "SttNomin3", "Nennmass" }, { "SttNomin3a", "" }, { "SttNomin4", "" },
      { "SttNomCone1", "Kegel" }, { "SttNomCone2", "" }, { "SttNomCone3", "" }, { "SttNomCone4", "" },
      { "SttBezugsdurchmesser", "Bezugsdurchmesser" }, { "SttAuswahl", "Auswahl" },
    }, 24),
    zeilen(350, 10, 200, 120, {
      { "SttGear2", "Zahnrad" }, { "SttGear4", "" }, { "SttEingriffswinkel", "Eingriffswinkel" },
      { "SttZzahl", "Zaehnezahl" }, { "SttModul", "Modul" }, { "SttGaenge", "Gaenge" },
      { "SttToleranzfeld", "Toleranzfeld" },
    }, 24),
    teile(10, 250, 170, 22, 26, 4, {
      { R, "RdbnNomin2L", "links" }, { R, "RdbnNomin2W", "Werkstueck", { active = true } },
      { R, "RdbnNomin5B", "Bohrung" }, { R, "RdbnNomin5N", "Nabe", { active = true } },
      { R, "Rdbn1301aussen", "aussen", { active = true } }, { R, "Rdbn1301innen", "innen" },
      { R, "RdbnSoll6_F", "Fertigung" }, { R, "RdbnSoll6_T", "Toleranz", { active = true } },
    }),
    {
      checkbox "Cb_Soll7_G" { xleft = 560, ytop = 10, width = 170, height = 22, text = "Gut" },
      pushbutton "PushBezngOK" { xleft = 560, ytop = 200, width = 120, height = 28, text = "OK",
                                 on_select = schliesst("FLehrenwahl") },
    })),
} end
zusatz.FGage = function() return {
  gruppe("Bez", "", 820, 40, 170, 100, teile(1, 1, 15, 1, 2, 1, {
    { T, "SttGost2D", "" }, { T, "SttGost2E", "" }, { T, "SttGost2F", "" } }), { xraster = 10, yraster = 16 }),
  pushbutton "PushGage_Wahl" { xleft = 820, ytop = 150, width = 170, height = 28, text = "Lehre waehlen",
                               on_select = zeigt("FLehrenwahl") },
} end
zusatz.FAktpar = function() return verbinde(
  zeilen(10, 10, 200, 360, { { "SttMessverfahren", "Messverfahren", popup, "Pop_EmMv" } }),
  { listbox "LstbAuswahl" { xleft = 10, ytop = 50, width = 570, height = 280 } },
  tasten(10, 340, { { "PushAktpar_Messbed", "Parameter", zeigt("FMessbed") },
                    { "PushAktpar_Ende", "Schliessen", schliesst("FAktpar") } })) end
zusatz.FMessbed = function() return verbinde(
  zeilen(620, 400, 260, 10, { { "SttMb_Spann1", "" } }),
  teile(620, 440, 125, 28, 34, 2, {
    { P, "PushMb_mminch", "mm / inch" }, { P, "PushMb_dbspeichern", "Speichern" },
    { P, "PushModel_Mb_W", "Weiter" }, { P, "PushModel_OK", "OK", { on_select = schliesst("FMessbed") } },
    { P, "PushEd_C", "C" },
  })) end
zusatz.FRecMM = function() return {
  gruppe("GboxW_RecUnten", "", 440, 220, 250, 200, {
    gruppe("GboxW_RecRahmen", "", 5, 5, 240, 180, {
      statictext "SttRec4" { xleft = 1, ytop = 1, width = 26, height = 4, text = "" },
      statictext "SttRec8" { xleft = 1, ytop = 6, width = 26, height = 4, text = "" },
      statictext "SttRec9" { xleft = 1, ytop = 11, width = 26, height = 4, text = "" },
      groupbox "GboxW_Rec11" { xleft = 1, ytop = 26, width = 26, height = 6, title = "" },
    }),
  }),
  pushbutton "PushRecOK" { xleft = 530, ytop = 440, width = 80, height = 28, text = "OK", on_select = schliesst("FRecMM") },
  pushbutton "PushRecAb" { xleft = 615, ytop = 440, width = 80, height = 28, text = "Abbruch",
                           on_select = schliesst("FRecMM") },
} end
zusatz.FRec = function() return verbinde(
  teile(10, 400, 105, 28, 0, 5, {
    { P, "PushRecoAKopf", "Kopf" }, { P, "PushRecoAFuss", "Fuss" }, { P, "PushRecoASp", "Speichern" },
    { P, "PushRecoADru", "Drucken", { on_select = function(self) ISPrintOutRecord(1) end } },
    { P, "PushRecoAZurueck", "Zurueck", { on_select = schliesst("FRec") } },
  }),
  {
    menubar "MBarRec" {
      menu "MDaso4P" { text = "Protokoll",
        menuitem "MDaso4P_1" { text = "Drucken", on_select = function() ISPrintOutRecord(1) end },
        menuitem "MDaso4P_2" { text = "Angaben", on_select = zeigt("FRecOpt") },
      },
      menu "MDaso5P" { text = "Sprache",
        menuitem "MDaso5P_1" { text = "Deutsch", on_select = function() sprache(1) end },
        menuitem "MDaso5P_2" { text = "English", on_select = function() sprache(2) end },
      },
    },
  }) end
zusatz.FRec2 = function() return teile(310, 420, 86, 28, 0, 3, {
  { P, "PushRecoBDru", "Drucken" }, { P, "PushRecoBSp", "Speichern" },
  { P, "PushRecoB_Ende", "Zurueck", { on_select = schliesst("FRec2") } } }) end
-- End of the operator screens ----------------------------------------------
dialog "KUVXP" {
  on_start = function(self)
    ISSprache0()
    menutitel()
  end,
  on_exit = function(self) Fnl_KuvDaten(0) end,
  xraster = 1, yraster = 1,

  color "Weiss" { rgb = 0xFFFFFF },
  color "Grau" { rgb = 0xD8D8D8 },
  color "Rot" { rgb = 0xFF0000 },
  tile "B_daso_mbe" { file = "daso_logo.png" },

  variable "Breite" { type = "integer", value = 4 },
  variable "GCD" { type = "integer", value = 0 },
  variable "Instrument" { type = "integer", value = 0 },
  variable "Idmfont1" { type = "integer", value = 0 },
  variable "Lurn" { type = "integer", value = 0 },
  variable "Ueber_Com" { type = "integer", value = 0 },
  variable "ZX2" { type = "integer", value = 0 },
  variable "X34DASOtop" { type = "integer", value = 0 },
  variable "Status_Dbf" { type = "integer", value = 0 },
  variable "Status_RecoA" { type = "integer", value = 0 },
  variable "VzAnzeige" { type = "integer", value = 0 },
  variable "Gklasse" { type = "string", value = "" },
  variable "TextCancel" { type = "string", value = "Cancel" },
  variable "TextRepeat" { type = "string", value = "Repeat" },
  -- What the event rules have seen: the start events, the jog events and
  -- whether a measuring task runs.
  variable "Startereignisse" { type = "string", value = "" },
  variable "Tippereignisse" { type = "string", value = "" },
  variable "AufgabeLaeuft" { type = "integer", value = 0 },
  record "RecKanal" { ".T1", ".T2", ".T3" },

  messagebox "Messagebox1" { title = "DASO-MS", text = "", buttons = { 1 }, icon = 1, defbutton = 1 },

  -- While a measuring task runs the timer calls the live display.
  timer "TimMeas" { interval = 100, active = false,
    on_tick = function(self)
      if AufgabeLaeuft.value ~= 0 then ISMeasProc() end
    end },

  window "FKuv_ANF" { xleft = 262, ytop = 234, width = 500, height = 300, title = "DASO-MS", visible = false,
    image "B_Logostart" { xleft = 20, ytop = 20, width = 460, height = 200 },
    statictext "SttAnf1" { xleft = 20, ytop = 240, width = 460, height = 24, text = "DASO-MS" },
  },
  window "FKuv_ANF_GCD" { xleft = 262, ytop = 234, width = 500, height = 300, title = "DASO-MS GCD", visible = false,
    statictext "SttAnfGcd1" { xleft = 20, ytop = 120, width = 460, height = 24, text = "DASO-MS GCD" },
  },

  window "FKuv" { xleft = 0, ytop = 0, width = 1000, height = 700, title = "Measuring program DASO-MS",
                  visible = false, moveable = true, sizeable = true,
    on_extevent = function(self, event, a, b)
      if event == 1003 or event == 1001 then
        Startereignisse.value = Startereignisse.value .. event .. "(" .. tostring(a) .. ")"
      end
      if event == 1003 then
        FKuv_ANF.visible = false
        FKuv_ANF_GCD.visible = false
        FKuv.visible = true
        SttKopf.text = FKuv.title
      elseif event == 1 then
        Tippereignisse.value = Tippereignisse.value .. tostring(a)
      elseif event == 1004 or event == 1044 then
        aussenauftrag_starten()
      elseif event == 1002 then
        aussenende()
      elseif event == 2 or event == 3 or event == 4 then
        verfahrenswahl(event, a)
      end
    end,
    menubar "MBarKuv" {
      menu "MDaso1" { text = "Messen",
        menuitem "MDaso1_2" { text = "Messaufgabe", on_select = function() messaufgabe_starten() end },
        menuitem "MDaso1_3" { text = "Messmittel", on_select = zeigt("FRecMM") },
        menuitem "MDaso1_4" { text = "Endmasssaetze ...", on_select = zeigt("FSetA") },
        menuitem "MDaso1_8" { text = "Messverfahren", on_select = zeigt("FMessbed") },
        table.unpack(zusatz.MDaso1()),
      },
      menu "MDaso2" { text = "Lehre",
        menuitem "MDaso2_1" { text = "Lehre waehlen", on_select = function() FGage.visible = true end },
        menuitem "MDaso2_2" { text = "Kanaele", on_select = zeigt("FEin4") },
        menuitem "MDaso2_2_X4" { text = "Kanal X4", visible = false },
        menuitem "MDaso2_2D" { text = "Anzeige", on_select = zeigt("FAnzmm") },
        menuitem "MDaso2_2R" { text = "Referenz...", on_select = zeigt("FReferenz") },
        menuitem "MDaso2_4" { text = "Temperatur", on_select = zeigt("FSet1") },
        menuitem "MDaso2_5" { text = "Einstellungen", on_select = zeigt("FEin6") },
      },
      menu "MDaso3" { text = "Konfiguration",
        menuitem "MDaso3_1_J" { text = "Justage", on_select = zeigt("FConf1") },
        menuitem "MDaso3_2" { text = "Pruefstift-Normale", on_select = function() satzliste(6) end },
        menuitem "MDaso3_3" { text = "Einstellnormale",
          on_select = function() tabelle_oeffnen(FConf1, function() ISElKontakt(2, 0, 1, VarNormaleinheit) end) end },
        menuitem "MDaso3_4" { text = "Kontaktkugeln",
          on_select = function() tabelle_oeffnen(FConf4, function() ISElKontakt(Kontakttabelle.value, 0, 1, VarKugeleinheit) end) end },
        menuitem "MDaso3_5" { text = "Messkugeln", on_select = function() satzliste(1) end },
        menuitem "MDaso3_6" { text = "Messdraehte", on_select = function() satzliste(0) end },
        menuitem "MDaso3_7" { text = "Messkraefte",
          on_select = function() tabelle_oeffnen(FConf7, function() ISPower(0, 1, VarKrafteinheit) end) end },
        menuitem "MDaso3_8" { text = "Endmasse", on_select = function() satzliste(2) end },
        menuitem "MDaso3_10" { text = "Zahnradkugeln", on_select = function() satzliste(3) end },
        menuitem "MDaso3_11" { text = "Tasterstift", on_select = function() satzliste(4) end },
        menuitem "MDaso3_14" { text = "Korrekturwerte", on_select = zeigt("FConf9") },
        menuitem "M3_S" { text = "Service", on_select = zeigt("FInst") },
        table.unpack(zusatz.MDaso3()),
      },
      menu "MDaso4" { text = "Protokoll",
        menuitem "MDaso4_0" { text = "Protokoll laden ...", on_select = function() FRec.visible = true end },
        menuitem "MDaso4_2" { text = "Drucken ...", on_select = function() ISPrintOutRecord(1) end },
        menuitem "MDaso4_1" { text = "Beenden", on_select = function() stop() end },
      },
      menu "MDaso5" { text = "Sprache / Language",
        menuitem "MDaso5_1" { text = "Deutsch", on_select = function() sprache(1) end },
        menuitem "MDaso5_2" { text = "English", on_select = function() sprache(2) end },
        table.unpack(zusatz.MDaso5()),
      },
      table.unpack(weitere_menues()),
    },
    -- The main title inside the window, beside the frame's title bar.
    statictext "SttKopf" { xleft = 20, ytop = 630, width = 600, height = 30, text = "" },
    statictext "StWInfo1" { xleft = 20, ytop = 30, width = 300, height = 24, text = "DASO-MS" },
    statictext "SttMeas1_1" { xleft = 20, ytop = 60, width = 300, height = 24, text = "" },
    statictext "SttMeas1_4" { xleft = 330, ytop = 60, width = 60, height = 24, text = "" },
    statictext "SttC9_1" { xleft = 20, ytop = 90, width = 300, height = 24, text = "" },
    statictext "SttC9_5" { xleft = 20, ytop = 120, width = 300, height = 24, text = "" },
    statictext "SttZwert_2_L" { xleft = 330, ytop = 120, width = 260, height = 24, text = "" },
    statictext "SttZwert_3_L" { xleft = 330, ytop = 140, width = 260, height = 24, text = "", visible = false },
    statictext "SttZwert_5_L" { xleft = 330, ytop = 160, width = 260, height = 24, text = "", visible = false },
    statictext "SttGrad" { xleft = 330, ytop = 90, width = 30, height = 24, text = "" },
    statictext "SttTitel1" { xleft = 600, ytop = 30, width = 150, height = 24, text = "" },
    statictext "SttTitel2" { xleft = 760, ytop = 30, width = 150, height = 24, text = "" },
    statictext "SttPlusMinus1" { xleft = 370, ytop = 90, width = 30, height = 24, text = "" },
    radiobutton "RdbnFSet1_52" { xleft = 600, ytop = 60, width = 80, height = 24, text = "C", active = true },
    radiobutton "RdbnFSet1_51" { xleft = 690, ytop = 60, width = 80, height = 24, text = "F" },
    radiobutton "RdbnFSet8_tmm" { xleft = 600, ytop = 90, width = 80, height = 24, text = "mm" },
    radiobutton "RdbnFSet8_tmy" { xleft = 690, ytop = 90, width = 80, height = 24, text = "um", active = true },
    pushbutton "PushReferenzKonf" { xleft = 600, ytop = 130, width = 200, height = 28, text = "Konfiguration" },
    pushbutton "PushMeasMax" { xleft = 20, ytop = 170, width = 140, height = 28, text = "max" },
    pushbutton "PushMeasMin" { xleft = 170, ytop = 170, width = 140, height = 28, text = "min" },
    pushbutton "PushMeasDynMax" { xleft = 320, ytop = 170, width = 140, height = 28, text = "dyn. max" },
    pushbutton "PushMeasDynMin" { xleft = 470, ytop = 170, width = 140, height = 28, text = "dyn. min" },
    pushbutton "PushMeasPlus" { xleft = 620, ytop = 170, width = 40, height = 28, text = "+" },
    pushbutton "PushMeasMinus" { xleft = 670, ytop = 170, width = 40, height = 28, text = "-" },
    pushbutton "PushMeasWdh" { xleft = 20, ytop = 210, width = 140, height = 28, text = "Repeat",
      on_select = function(self) punkte_neu(2) end },
    pushbutton "PushMeasAusw" { xleft = 170, ytop = 210, width = 140, height = 28, text = "" },
    pushbutton "PushMeasGggMw" { xleft = 320, ytop = 210, width = 140, height = 28, text = "" },
    image "B_Mvf1" { xleft = 20, ytop = 260, width = 64, height = 32, picture = B_daso_mbe },
    image "B_Mvf3" { xleft = 100, ytop = 260, width = 64, height = 32, picture = B_daso_mbe },
    image "B_Mvf6" { xleft = 180, ytop = 260, width = 64, height = 32, picture = B_daso_mbe },
    image "B_Mvf9" { xleft = 260, ytop = 260, width = 64, height = 32, picture = B_daso_mbe },
    image "B_Mvf12" { xleft = 340, ytop = 260, width = 64, height = 32, picture = B_daso_mbe },
    image "RIconAFocus" { xleft = 103, ytop = 320, width = 32, height = 32, picture = B_daso_mbe },
    groupbox "GboxKuv1" { xleft = 500, ytop = 400, width = 400, height = 200, title = "DASO-MS",
      statictext "SttKuvG1" { xleft = 10, ytop = 20, width = 200, height = 20, text = "" },
      groupbox "GboxKuv2" { xleft = 10, ytop = 50, width = 300, height = 120, title = "",
        statictext "SttKuvG2" { xleft = 10, ytop = 20, width = 200, height = 20, text = "" },
        groupbox "GboxTasten" { xleft = 10, ytop = 50, width = 200, height = 60, title = "",
          pushbutton "PushTaste1" { xleft = 10, ytop = 20, width = 50, height = 20, text = "1" },
        },
      },
    },
    table.unpack(zusatz.FKuv()),
  },

  -- Windows that the menus open and whose titles the menu headers take.
  window "FAktpar" { xleft = 100, ytop = 100, width = 600, height = 400, title = "Messparameter", visible = false,
    on_close = function(self) self.visible = false end, table.unpack(zusatz.FAktpar()) },
  window "FGage" { xleft = 10, ytop = 60, width = 1000, height = 440, title = "Lehre", visible = false,
    on_close = function(self) self.visible = false end,
    statictext "SttTitelGage" { xleft = 10, ytop = 10, width = 300, height = 20, text = "" },
    ergebnisbox(),
    table.unpack(zusatz.FGage()),
  },
  window "FRec" { xleft = 100, ytop = 100, width = 600, height = 440, title = "Protokoll", visible = false,
    on_close = function(self) self.visible = false end,
    protokollobjekte(),
    table.unpack(zusatz.FRec()),
  },

  -- The settings windows the start configuration arranges per instrument type.
  window "FSet1" { xleft = 50, ytop = 50, width = 760, height = 400, title = "FSet1", visible = false,
    statictext "SttFSet1_1" { xleft = 10, ytop = 10, width = 200, height = 20, text = "" },
    groupbox "GboxFSet1" { xleft = 10, ytop = 40, width = 300, height = 60, title = "" },
    statictext "SttFSet1_5" { xleft = 10, ytop = 110, width = 200, height = 20, text = "" },
    statictext "SttFSet1_6" { xleft = 10, ytop = 140, width = 200, height = 20, text = "" },
    statictext "SttFSet1_7" { xleft = 10, ytop = 170, width = 200, height = 20, text = "" },
    statictext "SttFSet1_8" { xleft = 10, ytop = 200, width = 200, height = 20, text = "" },
    statictext "SttFSet1_9" { xleft = 10, ytop = 230, width = 200, height = 20, text = "" },
    edittext "EdtFSet1_3" { xleft = 220, ytop = 230, width = 80, height = 20 },
    groupbox "GboxFSet1_3" { xleft = 10, ytop = 260, width = 300, height = 20, title = "" },
    groupbox "GboxFSet1_4" { xleft = 10, ytop = 290, width = 300, height = 20, title = "" },
    groupbox "GboxFSet1_6" { xleft = 10, ytop = 320, width = 300, height = 20, title = "" },
    statictext "SttFSet1_N" { xleft = 320, ytop = 10, width = 100, height = 20, text = "" },
    statictext "SttFSet1_12" { xleft = 320, ytop = 40, width = 100, height = 20, text = "" },
    statictext "SttFSet1_13" { xleft = 320, ytop = 70, width = 100, height = 20, text = "" },
    statictext "SttFSet1_14" { xleft = 320, ytop = 100, width = 100, height = 20, text = "" },
    table.unpack(zusatz.FSet1()),
  },
  window "FSet2" { xleft = 50, ytop = 50, width = 500, height = 300, title = "FSet2", visible = false,
    groupbox "GboxFSet2_1" { xleft = 10, ytop = 10, width = 300, height = 40, title = "",
      table.unpack(zusatz.GboxFSet2_1()) },
    groupbox "GboxFSet2_2" { xleft = 10, ytop = 60, width = 300, height = 40, title = "",
      table.unpack(zusatz.GboxFSet2_2()) },
    groupbox "GboxFSet2_3" { xleft = 10, ytop = 110, width = 300, height = 40, title = "",
      -- In the box's raster of 8 by 20 (set by the start configuration).
      radiobutton "RdbnFSet2_33" { xleft = 1, ytop = 0, width = 12, height = 1, text = "" },
    },
    statictext "SttFSet2_2" { xleft = 320, ytop = 10, width = 150, height = 20, text = "" },
    statictext "SttFSet2_3" { xleft = 320, ytop = 40, width = 150, height = 20, text = "" },
    statictext "SttFSet2_4" { xleft = 320, ytop = 70, width = 150, height = 20, text = "" },
    statictext "SttFSet2_5" { xleft = 320, ytop = 100, width = 150, height = 20, text = "" },
    statictext "SttFSet2_33" { xleft = 320, ytop = 130, width = 150, height = 20, text = "" },
    pushbutton "PushFSet2_OK" { xleft = 320, ytop = 200, width = 80, height = 24, text = "OK" },
    table.unpack(zusatz.FSet2()),
  },
  window "FConf1" { xleft = 60, ytop = 60, width = 400, height = 300, title = "FConf1", visible = false, xraster = 1, yraster = 1,
    statictext "SttFConf1_3" { xleft = 10, ytop = 10, width = 200, height = 20, text = "" },
    -- The setting standards and the lists of the measuring-means tables.
    on_close = function(self) self.visible = false end,
    tabellenfelder { stamm = "FConf1", wert = "EdtFConf1_", einheit = "SttFConfm1_", zeile = "SttFConf1_",
      knopf1 = "RdbnC1_1_J", knopf2 = "RdbnC1_2_J", zeilen = 10, variable = "VarNormaleinheit", raster = { 10, 16 },
      aufruf = function(a, f) ISElKontakt(2, a, f, VarNormaleinheit) end,
      pruefen = function(n) ISElKontakt(2, 2, n, VarNormaleinheit) end },
    -- The lists of the measuring-means tables, beside the table (in the
    -- window's raster; the group's own raster is 1).
    groupbox "GboxFConf1_Listen" { xleft = 38, ytop = 2, width = 31, height = 27, xraster = 1, yraster = 1, title = "",
      listbox "LstbFConf1_T" { xleft = 5, ytop = 5, width = 300, height = 90 },
      listbox "LstbFConf1_T2" { xleft = 5, ytop = 100, width = 300, height = 90 },
      listbox "LstbFConf1_J" { xleft = 5, ytop = 195, width = 300, height = 90 },
      listbox "LstbFConf1_Op" { xleft = 5, ytop = 290, width = 300, height = 90 },
      pushbutton "PushFConf1_GggJ" { xleft = 5, ytop = 385, width = 140, height = 26, text = "Uebernehmen" },
    },
    table.unpack(zusatz.FConf1()),
  },
  window "FConf4" { xleft = 60, ytop = 60, width = 600, height = 500, title = "FConf4", visible = false,
    statictext "SttFConf4_1" { xleft = 10, ytop = 10, width = 300, height = 20, text = "" },
    statictext "SttFConf4_3" { xleft = 10, ytop = 40, width = 200, height = 20, text = "" },
    -- The contact balls (the stylus table 0, the task's table 1).
    on_close = function(self) self.visible = false end,
    tabellenfelder { stamm = "FConf4", wert = "EdtFConf4_", einheit = "SttFConfm4_", zeile = "SttFConf4_",
      knopf1 = "RdbnC4_1", knopf2 = "RdbnC4_2", zeilen = 5, variable = "VarKugeleinheit", raster = { 10, 16 },
      aufruf = function(a, f) ISElKontakt(Kontakttabelle.value, a, f, VarKugeleinheit) end,
      pruefen = function(n) ISElKontakt(Kontakttabelle.value, 2, n, VarKugeleinheit) end },
    table.unpack(zusatz.FConf4()),
  },
  window "FConf7" { xleft = 60, ytop = 60, width = 600, height = 500, title = "FConf7", visible = false,
    statictext "SttFConf7_1" { xleft = 10, ytop = 10, width = 300, height = 20, text = "" },
    -- The measuring forces; the second column holds the ounces (before
    -- GboxC7_2, which the start configuration places as the last child).
    on_close = function(self) self.visible = false end,
    tabellenfelder { stamm = "FConf7", wert = "EdtFConf71_", einheit = "SttFConfm71_", zeile = "SttFConf7_",
      zweite = "EdtFConf72_", zweite_einheit = "SttFConfm72_",
      knopf1 = "RdbnC7_1", knopf2 = "RdbnC7_2", zeilen = 10, variable = "VarKrafteinheit", raster = { 10, 8 },
      aufruf = function(a, f) ISPower(a, f, VarKrafteinheit) end,
      pruefen = function(n)
        if n <= 11 then ISPower(2, n, VarKrafteinheit) else ISPower(5, n - 10, VarKrafteinheit) end
      end },
    table.unpack(verbinde(zusatz.FConf7(), {
      groupbox "GboxC7_2" { xleft = 10, ytop = 40, width = 300, height = 100, title = "" } })),
  },
  window "FConf_Kurzanzeige" { xleft = 700, ytop = 340, width = 300, height = 370, title = "DASO-MS", visible = false,
    groupbox "GboxDemoKurz_Geschw" { xleft = 10, ytop = 10, width = 280, height = 100, title = "" },
    table.unpack(zusatz.FConf_Kurzanzeige()),
  },
  -- Choice and parameter screens: gauge selection with tolerance
  -- calculation (FLehrenwahl), the measuring-parameter screen with the
  -- instrument and load objects (FMessbed), the configuration set screens
  -- (FConf5_6, FConf6, FConf2, FConf5, FConf13, FConf10), the measuring-
  -- means task display (FRecMM), the gauge-block set positions
  -- (FSatzpositionen) and CSV values (FCsv); the table fields of FConf1,
  -- FConf4 and FConf7 stand in those windows, the correction values in
  -- FConf9 and the quality-system values in FQsys.
  variable "VarLehrentyp" { type = "integer", value = 0 },
  variable "VarLehrenart" { type = "integer", value = 0 },
  variable "VarMass1" { type = "string", value = "" },
  variable "VarMass2" { type = "string", value = "" },
  variable "VarVerfahren" { type = "integer", value = 0 },
  variable "VarUnterverfahren" { type = "integer", value = 0 },
  variable "VarFeldtext" { type = "string", value = "" },
  variable "VarHardware" { type = "integer", value = 0 },
  -- The error text of the set-up check is copied into this variable's text:
  -- its start value keeps room for the longest text.
  variable "VarMessbedText" { type = "string", value = string.rep(" ", 160) },
  variable "Rasterkonstante" { type = "integer", value = 0 },
  -- The method chosen on the selection canvas, the highest method number
  -- and the canvas events FKuv got.
  variable "VerfahrenHoechst" { type = "integer", value = 19 },
  variable "Auswahlereignisse" { type = "string", value = "" },
  -- Unit captions the table windows hand to their editors, the contact
  -- ball table shown (0 stylus, 1 task), the CSV file, the first shown
  -- correction value, the instrument and grade selectors and the loads.
  variable "VarKrafteinheit" { type = "string", value = "" },
  variable "VarKugeleinheit" { type = "string", value = "" },
  variable "VarNormaleinheit" { type = "string", value = "" },
  variable "Kontakttabelle" { type = "integer", value = 1 },
  variable "VarCsvDatei" { type = "string", value = "" },
  variable "KwStart" { type = "integer", value = 0 },
  variable "VarInstrumentwahl" { type = "integer", value = 0 },
  variable "VarGuetewahl" { type = "integer", value = 1 },
  variable "VarSeite1" { type = "integer", value = 0 },
  variable "VarSeite2" { type = "integer", value = 0 },
  variable "VarStufe1" { type = "integer", value = 1 },
  variable "VarStufe2" { type = "integer", value = 1 },
  variable "VarLasttext" { type = "string", value = "" },
  variable "VarSatzdatei" { type = "string", value = "" },
  variable "VarBlockNenn" { type = "string", value = "" },
  variable "VarBlockOben" { type = "string", value = "" },
  variable "VarBlockUnten" { type = "string", value = "" },
  variable "VarBlockDritt" { type = "string", value = "" },
  window "FLehrenwahl" ((function()
    local w = { xleft = 80, ytop = 40, width = 760, height = 620, title = "Lehrenauswahl", visible = false,
      on_close = function(self) self.visible = false end }
    local function masse()
      VarMass1.value = EdtGageNominal.content
      VarMass2.value = EdtGageNominal2.content
      ISFillGageList(VarLehrentyp.value, PopbNominNorm.activeitem, 0, 0, 0, VarMass1, VarMass2)
      EdtGageNominal.content = VarMass1.value
      EdtGageNominal2.content = VarMass2.value
    end
    local function typ_gewaehlt()
      VarLehrentyp.value = Fii_Standardcode(2, 0, PopbLgruppe.activeitem, PopbNominNorm.activeitem)
      VarLehrenart.value = ISGagetype(VarLehrentyp.value, 1)
      Fuelle_Lehrenarten(VarLehrentyp.value)
      -- The result box's captions, units and positions for the type.
      Fuelle_Ergebnisbox(VarLehrentyp.value, VarLehrenart.value)
      masse()
    end
    local kinder = {
      pushbutton "PushGageNormen" { xleft = 530, ytop = 100, width = 200, height = 28, text = "Normen",
        on_select = function(self) Fuelle_Standardlisten(2, 0, 0) typ_gewaehlt() end },
      statictext "BezngAuswahl" { xleft = 10, ytop = 10, width = 300, height = 20, text = "Auswahl", visible = false },
      statictext "BezngEingabe" { xleft = 320, ytop = 10, width = 300, height = 20, text = "Eingabe", visible = false },
      popup "PopbLgruppe" { xleft = 10, ytop = 40, width = 200, height = 24,
        on_select = function(self) Fuelle_Standardlisten(2, 0, self.activeitem) typ_gewaehlt() end },
      popup "PopbNominNorm" { xleft = 220, ytop = 40, width = 300, height = 24,
        on_select = function(self) typ_gewaehlt() end },
      statictext "SttType" { xleft = 10, ytop = 80, width = 200, height = 20, text = "" },
      popup "PopbNominLart" { xleft = 220, ytop = 80, width = 300, height = 24,
        on_select = function(self) ModifiziereTexte(VarLehrentyp.value, self.activeitem) end },
      statictext "SttGageNominal" { xleft = 10, ytop = 110, width = 200, height = 20, text = "" },
      -- The sizes are checked when they are taken over (calculation, norm
      -- chosen), not on every key typed.
      edittext "EdtGageNominal" { xleft = 220, ytop = 110, width = 120, height = 24, content = "10" },
      edittext "EdtGageNominal2" { xleft = 350, ytop = 110, width = 120, height = 24, content = "5" },
      statictext "SttTeil_Ausw" { xleft = 10, ytop = 140, width = 200, height = 20, text = "" },
      popup "PopbDescr_Ausw" { xleft = 220, ytop = 140, width = 300, height = 24 },
      statictext "SttTfeld" { xleft = 10, ytop = 170, width = 200, height = 20, text = "" },
      popup "PopbTfeld" { xleft = 220, ytop = 170, width = 120, height = 24 },
      statictext "SttGewindelaenge" { xleft = 10, ytop = 200, width = 200, height = 20, text = "" },
      edittext "EdtGewindelaenge" { xleft = 220, ytop = 200, width = 120, height = 24, content = "" },
      edittext "EdtGaenge" { xleft = 350, ytop = 200, width = 60, height = 24, content = "" },
      groupbox "GboxNomin7" { xleft = 530, ytop = 40, width = 200, height = 50, title = "", visible = false,
        checkbox "Cb_Soll7_A" { xleft = 5, ytop = 15, width = 180, height = 24, text = "2" },
      },
      pushbutton "PushGageCalc" { xleft = 10, ytop = 240, width = 160, height = 28, text = "Berechnen",
        on_select = function(self)
          masse()
          local e = GNCalcTol(VarLehrentyp.value, VarLehrenart.value, PopbTfeld.activeitem, 0, 0, 0, 0, 0)
          SttGageFehler.text = e == 0 and "" or tostring(e)
        end },
      statictext "SttGageFehler" { xleft = 180, ytop = 240, width = 200, height = 24, text = "" },
    }
    -- The values of the tolerance calculation go to the result box
    -- (SttBwert1 .. SttBwert14 of the gauge window).
    for k, v in ipairs(kinder) do w[k] = v end
    for _, v in ipairs(zusatz.FLehrenwahl()) do w[#w + 1] = v end
    return w
  end)()),

  window "FMessbed" ((function()
    local w = { xleft = 60, ytop = 30, width = 900, height = 700, title = "Messbedingungen", visible = false,
      on_close = function(self) self.visible = false end }
    -- A typed field is taken over by the core with the enter button: the
    -- field remembers itself on every key, the button hands its text over.
    local zuletzt = nil
    local function feld_geaendert(self) zuletzt = self end
    -- The rows stand in the box's raster (8 across, 1 down, set by the
    -- start configuration): captions from 1, fields from 31, keys from 67.
    local box = { xleft = 10, ytop = 40, width = 600, height = 550, title = "", xraster = 8, yraster = 1,
      statictext "SttMb_0" { xleft = 1, ytop = 0, width = 70, height = 20, text = "" } }
    for k = 1, 20 do
      box[#box + 1] = statictext ("SttMb_" .. k) { xleft = 1, ytop = 0, width = 30, height = 20, text = "",
                                                   visible = false }
    end
    for k = 1, 14 do
      box[#box + 1] = edittext ("EdtMb_" .. k) { xleft = 31, ytop = 0, width = 35, height = 20, content = "",
        visible = false, on_change = feld_geaendert }
      box[#box + 1] = pushbutton ("PushEd" .. k) { xleft = 67, ytop = 0, width = 4, height = 20, text = "...",
                                                   visible = false }
    end
    -- An entry chosen in a row's list goes to the core with the row's
    -- position (its line in the raster); the core's answer says whether the
    -- field texts (0) or the rows (1, 2) are built again.
    local function listenwahl(self)
      if Rasterkonstante.value <= 0 then return end
      local r = Fnl_AuswahlListboxElement(self.activeitem, self.ytop // Rasterkonstante.value)
      if r == 0 then GNMeasCond(0, 0) elseif r > 0 then GNMeasCond(VarVerfahren.value, VarUnterverfahren.value) end
    end
    for k = 1, 8 do
      box[#box + 1] = popup ("PopbMb" .. k) { xleft = 31, ytop = 0, width = 35, height = 20, visible = false,
        on_select = listenwahl }
    end
    for k = 1, 7 do
      box[#box + 1] = pushbutton ("PushMb" .. k) { xleft = 70, ytop = 0, width = 4, height = 20, text = "C",
                                                   visible = false }
    end
    for k = 1, 4 do
      box[#box + 1] = groupbox ("GboxMbed1" .. k) { xleft = 31, ytop = 0, width = 35, height = 30, title = "",
                                                    visible = false,
        statictext ("SttGeraMb_1" .. k) { xleft = 5, ytop = 5, width = 200, height = 20, text = "" } }
    end
    for k = 1, 16 do
      box[#box + 1] = statictext ("SttMbm_" .. k) { xleft = 58, ytop = 0, width = 7, height = 20, text = "",
                                                    visible = false }
    end
    local kinder = {
      groupbox "GboxMbed1" (box),
      groupbox "GboxMeasMode" { xleft = 620, ytop = 40, width = 260, height = 110, title = "",
        -- A sub-method chosen lays out the rows of the method with it.
        radiobutton "RdbnMeasMode1" { xleft = 5, ytop = 10, width = 240, height = 24, text = "1", active = true,
          on_select = function(self) VarUnterverfahren.value = 0 GNMeasCond(VarVerfahren.value, 0) end },
        radiobutton "RdbnMeasMode2" { xleft = 5, ytop = 40, width = 240, height = 24, text = "2",
          on_select = function(self) VarUnterverfahren.value = 1 GNMeasCond(VarVerfahren.value, 1) end },
        radiobutton "RdbnMeasMode3" { xleft = 5, ytop = 70, width = 240, height = 24, text = "3",
          on_select = function(self) VarUnterverfahren.value = 2 GNMeasCond(VarVerfahren.value, 2) end },
      },
      radiobutton "RdbnMb_Model" { xleft = 620, ytop = 10, width = 10, height = 10, text = "", visible = false },
      groupbox "Gbox_Mb2" { xleft = 620, ytop = 160, width = 260, height = 80, title = "", visible = false,
        radiobutton "RdbnMeasMode4" { xleft = 5, ytop = 10, width = 240, height = 24, text = "" },
        radiobutton "RdbnMeasMode5" { xleft = 5, ytop = 40, width = 240, height = 24, text = "" },
      },
      groupbox "Gbox_Mb3" { xleft = 620, ytop = 250, width = 260, height = 80, title = "", visible = false,
        radiobutton "RdbnMeasMode6" { xleft = 5, ytop = 10, width = 240, height = 24, text = "" },
        radiobutton "RdbnMeasMode7" { xleft = 5, ytop = 40, width = 240, height = 24, text = "" },
      },
      popup "Pop_spann" { xleft = 620, ytop = 340, width = 260, height = 24, visible = false },
      popup "Pop_C12_0" { xleft = 620, ytop = 370, width = 260, height = 24 },
      -- The instrument lists of the settings, the instrument kind and type
      -- with the designation, and the grades of a gauge-block list.
      groupbox "GboxMbGeraete" { xleft = 620, ytop = 400, width = 270, height = 190, title = "",
        pushbutton "PushFSet3_Laden" { xleft = 5, ytop = 5, width = 80, height = 22, text = "Geraete",
          on_select = function(self) GNInstCond() end },
        popup "Pp_FSet3_Instrument" { xleft = 90, ytop = 5, width = 170, height = 22 },
        popup "Pp_FSet3_ZAchse" { xleft = 90, ytop = 30, width = 170, height = 22 },
        popup "Pp_FSet3_IndMT" { xleft = 90, ytop = 55, width = 170, height = 22 },
        popup "Pp_FSet3_Unit" { xleft = 90, ytop = 80, width = 170, height = 22 },
        popup "Pp_FSet3_Laenge" { xleft = 90, ytop = 105, width = 170, height = 22 },
        pushbutton "PushInstLaden" { xleft = 5, ytop = 30, width = 80, height = 22, text = "Instrument",
          on_select = function(self)
            GNFillInstrumentList(0, 0, 0, VarInstrumentwahl)
            GNFillInstrumentList(2, 0, 0, VarInstrumentwahl)
          end },
        popup "PopInst1" { xleft = 5, ytop = 130, width = 125, height = 22,
          on_select = function(self)
            GNFillInstrumentList(1, 0, 0, VarInstrumentwahl)
            GNFillInstrumentList(2, 0, 0, VarInstrumentwahl)
          end },
        popup "PopInst2" { xleft = 135, ytop = 130, width = 125, height = 22,
          on_select = function(self) GNFillInstrumentList(2, 0, 0, VarInstrumentwahl) end },
        popup "PopFSetA_1" { xleft = 5, ytop = 55, width = 80, height = 22, items = { "1", "2", "3" },
          on_select = function(self)
            VarGuetewahl.value = self.activeitem
            GNFillInstrumentList(3, 0, 0, VarGuetewahl)
          end },
        popup "PopFSetA_2" { xleft = 135, ytop = 155, width = 125, height = 22 },
      },
      -- The measuring loads of the two sides: which side, which step.
      groupbox "GboxMbLast" { xleft = 10, ytop = 665, width = 600, height = 30, title = "",
        groupbox "GboxFLoad_1" { xleft = 0, ytop = 0, width = 120, height = 30, title = "",
          radiobutton "RdbnFLoad_11" { xleft = 2, ytop = 4, width = 55, height = 22, text = "1", active = true },
          radiobutton "RdbnFLoad_12" { xleft = 60, ytop = 4, width = 55, height = 22, text = "2" },
        },
        popup "PopFLoad_1" { xleft = 125, ytop = 4, width = 80, height = 22,
          items = { "0 N", "100 N", "200 N", "300 N", "400 N", "500 N", "600 N" } },
        groupbox "GboxFLoad_2" { xleft = 210, ytop = 0, width = 120, height = 30, title = "",
          radiobutton "RdbnFLoad_21" { xleft = 2, ytop = 4, width = 55, height = 22, text = "1", active = true },
          radiobutton "RdbnFLoad_22" { xleft = 60, ytop = 4, width = 55, height = 22, text = "2" },
        },
        popup "PopFLoad_2" { xleft = 335, ytop = 4, width = 80, height = 22,
          items = { "0 N", "100 N", "200 N", "300 N", "400 N", "500 N", "600 N" } },
        pushbutton "PushFLoad_OK" { xleft = 420, ytop = 4, width = 50, height = 22, text = "OK",
          on_select = function(self)
            VarSeite1.value = RdbnFLoad_12.active and 1 or 0
            VarSeite2.value = RdbnFLoad_22.active and 1 or 0
            VarStufe1.value = PopFLoad_1.activeitem
            VarStufe2.value = PopFLoad_2.activeitem
            ISLmmLoad(1, VarSeite1, VarSeite2, VarStufe1, VarStufe2, VarLasttext)
            SttFLoad_Text.text = VarLasttext.value
          end },
        pushbutton "PushFLoad_Holen" { xleft = 475, ytop = 4, width = 40, height = 22, text = "<",
          on_select = function(self)
            ISLmmLoad(0, VarSeite1, VarSeite2, VarStufe1, VarStufe2, VarLasttext)
            PopFLoad_1.activeitem = VarStufe1.value <= 7 and VarStufe1.value or 0
            PopFLoad_2.activeitem = VarStufe2.value <= 7 and VarStufe2.value or 0
          end },
        statictext "SttFLoad_Text" { xleft = 520, ytop = 4, width = 78, height = 22, text = "" },
      },
      canvas "CvAuswahlMV" { xleft = 10, ytop = 600, width = 600, height = 60, canvasfunc = "CF_AuswahlMV" },
      edittext "EdtVerfahren" { xleft = 10, ytop = 5, width = 60, height = 24, content = "" },
      pushbutton "PushVerfahren" { xleft = 80, ytop = 5, width = 120, height = 28, text = "Verfahren",
        on_select = function(self)
          VarVerfahren.value = tonumber(EdtVerfahren.content) or 0
          ISMeasCond(VarVerfahren)
          VarUnterverfahren.value = RdbnMb_Model.userdata
        end },
      pushbutton "PushMbFeld" { xleft = 280, ytop = 5, width = 120, height = 28, text = "Uebernehmen",
        on_select = function(self)
          local feld = zuletzt
          if not feld then return end
          VarFeldtext.value = feld.content
          local r = Fnl_MessparEditfeld(feld.userdata, VarFeldtext)
          feld.content = VarFeldtext.value
          SttMbAntwort.text = tostring(r)
          if r == 1 then GNMeasCond(0, 0) end
        end },
      statictext "SttMbAntwort" { xleft = 410, ytop = 5, width = 60, height = 24, text = "" },
      pushbutton "PushMessbedPruefen" { xleft = 620, ytop = 600, width = 160, height = 28, text = "Pruefen",
        on_select = function(self)
          local e = Fnl_CheckMessbed(VarHardware)
          if e ~= 0 then
            VarMessbedText.value = string.rep(" ", 160)
            Fdv_FehlerTextMessbed(e, VarMessbedText)
            SttMessbedFehler.text = VarMessbedText.value
          else
            SttMessbedFehler.text = ""
          end
        end },
      statictext "SttMessbedFehler" { xleft = 620, ytop = 640, width = 270, height = 24, text = "" },
    }
    for k, v in ipairs(kinder) do w[k] = v end
    for _, v in ipairs(zusatz.FMessbed()) do w[#w + 1] = v end
    return w
  end)()),
  -- The set list of one set type and the windows of wire and gauge-block sets.
  variable "VarSatzArt" { type = "integer", value = 0 },
  variable "VarDrahttext" { type = "string", value = "" },
  window "FConf5_6" ((function()
    local w = { xleft = 100, ytop = 80, width = 500, height = 360, title = "Sortimente", visible = false,
      on_close = function(self) self.visible = false end,
      statictext "SttFConf5_6_1" { xleft = 10, ytop = 10, width = 480, height = 20, text = "" },
      statictext "SttFConf5_6_2" { xleft = 10, ytop = 35, width = 480, height = 20, text = "" },
    }
    -- The chosen set: the position of the active radio button.
    local function gewaehlt()
      for k = 1, 6 do
        if _ENV["RdbnFConf5_6_" .. k].active then return k end
      end
      return 1
    end
    local box = { xleft = 10, ytop = 60, width = 300, height = 200, title = "", xraster = 10, yraster = 16 }
    for k = 1, 6 do
      -- In the box's raster of 10 by 16 (set by the start configuration).
      box[#box + 1] = radiobutton ("RdbnFConf5_6_" .. k) { xleft = 1, ytop = 2 * k - 1, width = 20, height = 1,
        text = "", visible = false }
      box[#box + 1] = statictext ("SttFConf56_" .. k) { xleft = 22, ytop = 2 * k - 1, width = 6, height = 1,
        text = tostring(k), visible = false }
    end
    local kinder = {
      groupbox "GboxC5_6_1" (box),
      pushbutton "PushFConf5_6_O" { xleft = 320, ytop = 60, width = 160, height = 28, text = "Oeffnen",
        on_select = function(self) ISSortiment(VarSatzArt.value, gewaehlt(), 0) end },
      pushbutton "PushFConf5_6_E" { xleft = 320, ytop = 100, width = 160, height = 28, text = "Neu",
        on_select = function(self) ISSortiment(VarSatzArt.value, gewaehlt(), 1) end },
      pushbutton "PushFConf5_6_L" { xleft = 320, ytop = 140, width = 160, height = 28, text = "Loeschen",
        on_select = function(self) ISSortiment(VarSatzArt.value, gewaehlt(), 2) end },
    }
    for k, v in ipairs(kinder) do w[#w + 1] = v end
    for _, v in ipairs(zusatz.FConf5_6()) do w[#w + 1] = v end
    return w
  end)()),
  window "FConf6" ((function()
    local w = { xleft = 120, ytop = 60, width = 560, height = 600, title = "Messdraehte", visible = false,
      on_close = function(self) self.visible = false end,
      edittext "EdtC6_01" { xleft = 10, ytop = 10, width = 250, height = 24, content = "" },
      radiobutton "RdbnC6_1" { xleft = 280, ytop = 10, width = 80, height = 24, text = "mm", active = true,
                               on_select = satzeinheit },
      radiobutton "RdbnC6_2" { xleft = 370, ytop = 10, width = 80, height = 24, text = "in.",
                               on_select = satzeinheit },
    }
    -- A typed diameter goes to the core with the enter button, which
    -- shows the line the core made of it.
    local zuletzt = nil
    for k = 1, 30 do
      w[#w + 1] = edittext ("EdtC6_" .. k) { xleft = 10 + 180 * ((k - 1) // 15), ytop = 50 + 30 * ((k - 1) % 15),
        width = 160, height = 24, content = "", userdata = k, on_change = function(self) zuletzt = self end }
    end
    w[#w + 1] = pushbutton "PushC6_Wert" { xleft = 380, ytop = 50, width = 160, height = 28, text = "Uebernehmen",
      on_select = function(self)
        if not zuletzt then return end
        VarDrahttext.value = zuletzt.content
        Fnv_DrahtKugelEingabe(zuletzt.userdata, VarDrahttext)
        zuletzt.content = VarDrahttext.value
      end }
    w[#w + 1] = pushbutton "PushC6_OK" { xleft = 380, ytop = 90, width = 160, height = 28, text = "Speichern",
      on_select = function(self) ISSetSort(0, 0, 2) FConf6.visible = false end }
    for _, v in ipairs(zusatz.FConf6()) do w[#w + 1] = v end
    return w
  end)()),
  window "FConf2" { xleft = 120, ytop = 60, width = 400, height = 200, title = "Endmasse", visible = false,
    on_close = function(self) self.visible = false end,
    edittext "EdtC2_01" { xleft = 10, ytop = 10, width = 250, height = 24, content = "" },
    radiobutton "RdbnC2_1" { xleft = 10, ytop = 50, width = 80, height = 24, text = "mm", active = true,
                             on_select = satzeinheit },
    radiobutton "RdbnC2_2" { xleft = 100, ytop = 50, width = 80, height = 24, text = "in.",
                             on_select = satzeinheit },
    pushbutton "PushC2_OK" { xleft = 10, ytop = 100, width = 160, height = 28, text = "Speichern",
      on_select = function(self) ISSetSort(2, 0, 2) FConf2.visible = false end },
    table.unpack(zusatz.FConf2()),
  },
  -- The position and term display of a measuring-means task.
  window "FRecMM" ((function()
    local w = { xleft = 100, ytop = 60, width = 700, height = 500, title = "Messmittel", visible = false,
      on_close = function(self) self.visible = false end,
      listbox "LstbPr" { xleft = 10, ytop = 10, width = 300, height = 200 },
      -- The frame of the position list; the position objects stand beside
      -- it in the window, so that the modes that hide the frame still show
      -- their objects.
      groupbox "GboxW_Rec_Pos" { xleft = 320, ytop = 10, width = 360, height = 200, title = "" },
      edittext "EdtRec1" { xleft = 330, ytop = 25, width = 100, height = 24, content = "" },
      statictext "SttRecMe_1" { xleft = 435, ytop = 25, width = 40, height = 24, text = "" },
      edittext "EdtRec2" { xleft = 330, ytop = 55, width = 100, height = 24, content = "" },
      statictext "SttRecMe_2" { xleft = 435, ytop = 55, width = 40, height = 24, text = "" },
      statictext "SttRec1" { xleft = 485, ytop = 25, width = 100, height = 24, text = "" },
      statictext "SttRec2" { xleft = 485, ytop = 55, width = 100, height = 24, text = "" },
      edittext "EdtRec3" { xleft = 330, ytop = 85, width = 100, height = 24, content = "" },
      statictext "SttRec3" { xleft = 485, ytop = 85, width = 100, height = 24, text = "" },
      statictext "SttRec3_Me" { xleft = 435, ytop = 85, width = 40, height = 24, text = "" },
      pushbutton "PushRecL" { xleft = 595, ytop = 85, width = 80, height = 24, text = "L" },
      edittext "EdtRec7" { xleft = 330, ytop = 115, width = 100, height = 24, content = "" },
      statictext "SttRecMe_7" { xleft = 435, ytop = 115, width = 40, height = 24, text = "" },
      statictext "SttRec7" { xleft = 485, ytop = 115, width = 100, height = 24, text = "" },
      -- The two directions choose among themselves only.
      groupbox "GboxRec12" { xleft = 325, ytop = 140, width = 320, height = 34, title = "",
        radiobutton "RdbnRec12_1" { xleft = 5, ytop = 5, width = 150, height = 24, text = "" },
        radiobutton "RdbnRec12_2" { xleft = 160, ytop = 5, width = 150, height = 24, text = "" },
      },
      groupbox "GboxW_Rec11_W" { xleft = 330, ytop = 175, width = 340, height = 30, title = "" },
      statictext "SttImg_3" { xleft = 10, ytop = 220, width = 100, height = 24, text = "" },
      statictext "SttFwAnfahrtMM" { xleft = 120, ytop = 220, width = 60, height = 24, text = "" },
      statictext "SttFwUeberwegMM" { xleft = 190, ytop = 220, width = 60, height = 24, text = "" },
      pushbutton "PushRecWdh" { xleft = 10, ytop = 440, width = 120, height = 28, text = "Repeat" },
      pushbutton "PushRecEnde" { xleft = 140, ytop = 440, width = 120, height = 28, text = "Ende" },
      pushbutton "PushRecGrafik" { xleft = 270, ytop = 440, width = 120, height = 28, text = "Grafik" },
      pushbutton "PushNextAEnde" { xleft = 400, ytop = 440, width = 120, height = 28, text = "Weiter" },
    }
    for k = 1, 5 do
      w[#w + 1] = radiobutton ("RdbnRec" .. k) { xleft = 10, ytop = 250 + 30 * k, width = 200, height = 24, text = "" }
      w[#w + 1] = statictext ("SttSpanne" .. k) { xleft = 220, ytop = 250 + 30 * k, width = 200, height = 24, text = "" }
    end
    for _, v in ipairs(zusatz.FRecMM()) do w[#w + 1] = v end
    return w
  end)()),
  -- The set windows of measuring balls (FConf5) and check-pin standards (FConf13).
  window "FConf5" (mit_zusatz(satzfenster("Messkugeln", "C5"), zusatz.FConf5())),
  window "FConf13" ((function()
    -- The check-pin standards also show their two texts and their list,
    -- beside the set's fields.
    local w = satzfenster("Pruefstift-Normale", "C13")
    w.width = 620
    return mit_zusatz(w, zusatz.FConf13())
  end)()),
  -- The set windows of gear-testing balls and rolls and of stylus constants.
  window "FConf10" (mit_zusatz(satzfenster("Zahnradkugeln", "C10", 30, "PushC10_Sp"), verbinde(
    zeilen(380, 130, 160, 10, { { "SttC10_1", "Kugeln" }, { "SttC10_1R", "Rollen" }, { "SttC10_2", "Satz" } }),
    { pushbutton "PushC10_Sort" { xleft = 380, ytop = 230, width = 160, height = 28, text = "Sortieren" } }))),
  -- The positions of the open gauge-block set and of the reference set.
  window "FSatzpositionen" { xleft = 100, ytop = 60, width = 700, height = 520, title = "Endmasssatz",
                             visible = false,
    on_close = function(self) self.visible = false end,
    -- The set's file: load, store; a block typed (nominal size, upper and
    -- lower limit) is added, the block chosen in the list removed.
    edittext "EdtSatzDatei" { xleft = 10, ytop = 480, width = 220, height = 24, content = "" },
    pushbutton "PushSatzLaden" { xleft = 240, ytop = 480, width = 100, height = 26, text = "Laden",
      on_select = function(self)
        VarSatzdatei.value = EdtSatzDatei.content
        GNSetPositions(2, VarSatzdatei)
      end },
    pushbutton "PushSatzSpeichern" { xleft = 350, ytop = 480, width = 100, height = 26, text = "Speichern",
      on_select = function(self)
        VarSatzdatei.value = EdtSatzDatei.content
        GNSetPositions(1, VarSatzdatei)
      end },
    pushbutton "PushRefLaden" { xleft = 470, ytop = 480, width = 100, height = 26, text = "Referenz",
      on_select = function(self)
        VarSatzdatei.value = EdtSatzDatei.content
        GNSetPositions(20, VarSatzdatei)
      end },
    edittext "EdtSatzNenn" { xleft = 10, ytop = 450, width = 70, height = 24, content = "" },
    edittext "EdtSatzOben" { xleft = 85, ytop = 450, width = 70, height = 24, content = "" },
    edittext "EdtSatzUnten" { xleft = 160, ytop = 450, width = 70, height = 24, content = "" },
    pushbutton "PushSatzBlock" { xleft = 470, ytop = 450, width = 100, height = 26, text = "+",
      on_select = function(self)
        VarBlockNenn.value = EdtSatzNenn.content
        VarBlockOben.value = EdtSatzOben.content
        VarBlockUnten.value = EdtSatzUnten.content
        VarBlockDritt.value = "0"
        GNEditPosSet(2, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
        GNEditPosSet(10, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
      end },
    pushbutton "PushSatzEntfernen" { xleft = 580, ytop = 450, width = 100, height = 26, text = "-",
      on_select = function(self)
        GNEditPosSet(5, LstbSatz.activeitem, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
      end },
    listbox "LstbSatz" { xleft = 10, ytop = 10, width = 220, height = 400 },
    listbox "LstbF01" { xleft = 240, ytop = 10, width = 220, height = 400 },
    listbox "LstbRefSatz" { xleft = 470, ytop = 10, width = 220, height = 400 },
    popup "Pp_Ref" { xleft = 240, ytop = 420, width = 220, height = 24 },
  },
  -- Values taken from a CSV file: the file's sections, the rows of the
  -- section chosen and which rows are taken.
  window "FCsv" { xleft = 100, ytop = 60, width = 640, height = 520, title = "CSV", visible = false,
    on_close = function(self) self.visible = false end,
    statictext "StFCsv1" { xleft = 10, ytop = 475, width = 400, height = 24, text = "" },
    edittext "EdtCsvDatei" { xleft = 10, ytop = 10, width = 400, height = 24, content = "" },
    pushbutton "PushCsvLesen" { xleft = 420, ytop = 10, width = 120, height = 26, text = "Lesen",
      on_select = function(self)
        VarCsvDatei.value = EdtCsvDatei.content
        GNCsvInput(0, 0, 0, VarCsvDatei)
      end },
    popup "PopCsv1" { xleft = 10, ytop = 45, width = 400, height = 24,
      on_select = function(self) GNCsvInput(1, self.activeitem, 0, VarCsvDatei) end },
    groupbox "Gb_Csv1" { xleft = 420, ytop = 45, width = 200, height = 70, title = "", visible = false,
      radiobutton "Rb_Csvbenutzt" { xleft = 5, ytop = 5, width = 190, height = 24, text = "benutzt", active = true },
      radiobutton "Rb_CsvAusschuss" { xleft = 5, ytop = 35, width = 190, height = 24, text = "Ausschuss",
                                      visible = false },
    },
    listbox "LstbFCsv" { xleft = 10, ytop = 125, width = 610, height = 340,
      on_select = function(self) GNCsvInput(2, PopCsv1.activeitem, self.activeitem, VarCsvDatei) end },
  },
  -- End of the choice and parameter screens.

  table.unpack(verbinde(messbildschirme(), neue_fenster())),
}

extern "ISSprache0" "void()"
extern "GNLanguage" "integer(integer)"
extern "ISMeasProc" "integer()"
extern "Fnl_KuvDaten" "integer(integer)"
extern "ShowKopp" "integer(integer)"
extern "TextAufruf" "integer(record, integer)"

-- Choice and parameter screens: their bound functions.
extern "ISGagetype" "integer(integer, integer)"
extern "ISFillGageList" "integer(integer, integer, integer, integer, integer, string*, string*)"
extern "GNCalcTol" "integer(integer, integer, integer, integer, integer, integer, integer, integer)"
extern "Fuelle_Standardlisten" "integer(integer, integer, integer)"
extern "Fuelle_Lehrenarten" "void(integer)"
extern "Fuelle_Ergebnisbox" "void(integer, integer)"
extern "ModifiziereTexte" "void(integer, integer)"
extern "Fii_Standardcode" "integer(integer, integer, integer, integer)"
extern "GNMeasCond" "integer(integer, integer)"
extern "ISMeasCond" "integer(integer*)"
extern "GNMeasCond2" "integer()"
extern "GNInstCond" "integer()"
extern "ISWertToString" "integer(integer, integer, string*)"
extern "Fnl_MessparEditfeld" "integer(integer, string*)"
extern "Fnl_AuswahlListboxElement" "integer(integer, integer)"
extern "Fnl_CheckMessbed" "integer(integer*)"
extern "Fdv_FehlerTextMessbed" "void(integer, string*)"
extern "ISSortiment" "integer(integer, integer, integer)"
extern "ISSetSort" "integer(integer, integer, integer)"
extern "Fnv_DrahtKugelEingabe" "void(integer, string*)"
extern "ISPower" "integer(integer, integer, string*)"
extern "ISElKontakt" "integer(integer, integer, integer, string*)"
extern "GNFillInstrumentList" "integer(integer, integer, integer, integer*)"
extern "ISLmmLoad" "integer(integer, integer*, integer*, integer*, integer*, string*)"
extern "GNCsvInput" "integer(integer, integer, integer, string*)"
extern "ISNextKwBlock" "integer(integer)"
extern "GNQsysBlock" "integer()"
extern "GNSetPositions" "integer(integer, string*)"
extern "GNEditPosSet" "integer(integer, integer, string*, string*, string*, string*)"
