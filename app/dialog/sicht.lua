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
-- the set type the set list was opened for.
local function satzfenster(titel, stamm, felder)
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
  w[#w + 1] = pushbutton ("Push" .. stamm .. "_OK") { xleft = 200, ytop = 50, width = 160, height = 28,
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
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_S") { xleft = x, ytop = 90, width = 80, height = 24, text = "Sortieren",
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
  -- keys hand the series' mean and spread to the window).
  function messaufgabe_starten()
    ISMessanzeigeNeu()
    FMeas.visible = true
    AufgabeLaeuft.value = 1
    TimMeas.active = true
  end
  function messaufgabe_beenden()
    TimMeas.active = false
    AufgabeLaeuft.value = 0
    FMeas.visible = false
  end
  function diagramm_zeigen()
    FDiagramm.visible = true
    ISGrafikHeadline(FontAchse)
    ISGrafikLinie(0, CnvDiagramm1, FontAchse, FontText, nil)
  end
  function messaktion(typ, index)
    Messergebnis.value = Fnl_MessAktionen(typ, index, Mittelwerttext, Streuungstext, Ausgleich)
    SttMeasMittel.text = Mittelwerttext.value
    SttMeasStreuung.text = Streuungstext.value
  end
  extern "ISMessanzeigeNeu" "integer()"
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
    canvas "CnvMeasZustand" { xleft = 160, ytop = 226, width = 57, height = 44, visible = false,
                              canvasfunc = "FG_EventFunc" },
    listbox "LstbMeas2" { xleft = 10, ytop = 270, width = 300, height = 150 },
    statictext "SttMeasMittel" { xleft = 320, ytop = 270, width = 200, height = 24, text = "" },
    statictext "SttMeasStreuung" { xleft = 320, ytop = 300, width = 200, height = 24, text = "" },
    -- Take a point, the reversal value, clear the series, end the task.
    pushbutton "PushMeasL" { xleft = 10, ytop = 430, width = 140, height = 28, text = "Messen",
      on_select = function(self) messaktion(1, 0) end },
    pushbutton "PushMeasUmk" { xleft = 160, ytop = 430, width = 140, height = 28, text = "Umkehrwert",
      on_select = function(self) messaktion(3, 0) end },
    pushbutton "PbvMeasDel" { xleft = 310, ytop = 430, width = 140, height = 28, text = "Loeschen",
      on_select = function(self) messaktion(4, 0) end },
    pushbutton "PushMeasDiagramm" { xleft = 610, ytop = 430, width = 140, height = 28, text = "Diagramm",
      on_select = function(self) diagramm_zeigen() end },
    pushbutton "PushMeasEnde" { xleft = 460, ytop = 430, width = 140, height = 28, text = "Ende",
      on_select = function(self) messaufgabe_beenden() end },
  })
  m.xleft, m.ytop, m.width, m.height, m.title, m.visible = 20, 40, 760, 480, "Messen", false
  m.on_close = function(self) messaufgabe_beenden() end
  o[#o + 1] = window "FMeas" (m)
  -- The chart window: the heading canvas and the chart of the result.
  o[#o + 1] = window "FDiagramm" { xleft = 40, ytop = 40, width = 700, height = 560, title = "", visible = false,
    on_close = function(self) self.visible = false end,
    canvas "Canvas3" { xleft = 10, ytop = 10, width = 100, height = 100, canvasfunc = "FG_EventFunc" },
    canvas "CnvDiagramm1" { xleft = 120, ytop = 10, width = 500, height = 400, canvasfunc = "FG_EventFunc" },
  }
  -- The window of a loaded record and the result page.
  o[#o + 1] = window "FRec2" { xleft = 60, ytop = 60, width = 600, height = 420, title = "", visible = false,
    on_close = function(self) self.visible = false end,
    edittext "EdtFRec2" { xleft = 10, ytop = 10, width = 580, height = 400, multiline = true, maxchars = 200 },
  }
  o[#o + 1] = window "FNext" { xleft = 60, ytop = 60, width = 600, height = 420, title = "", visible = false,
    on_close = function(self) self.visible = false end,
    edittext "EdtFNext" { xleft = 10, ytop = 10, width = 580, height = 300, multiline = true, maxchars = 200 },
    pushbutton "PushNextA2" { xleft = 10, ytop = 320, width = 120, height = 28, text = "" },
    pushbutton "PushNextA3" { xleft = 140, ytop = 320, width = 120, height = 28, text = "" },
    pushbutton "PushNextA7" { xleft = 270, ytop = 320, width = 120, height = 28, text = "" },
    groupbox "GboxNextA5" { xleft = 400, ytop = 320, width = 190, height = 60, title = "", visible = false },
  }
  o[#o + 1] = variable "Messergebnis" { type = "integer", value = 0 }
  o[#o + 1] = variable "Mittelwerttext" { type = "string", value = "" }
  o[#o + 1] = variable "Streuungstext" { type = "string", value = "" }
  o[#o + 1] = variable "Ausgleich" { type = "integer", value = 0 }
  return o
end

-- The result box with its captions, values, units, marks and the GOST
-- display; the column titles and the first sign stand in the main window.
function ergebnisbox()
  local e = {}
  for n = 1, 10 do
    e[#e + 1] = statictext ("SttAnzeige" .. n) { xleft = 5, ytop = 10 + 24 * (n - 1), width = 20, height = 20,
                                                  text = "", visible = false }
  end
  for n = 1, 14 do
    local spalte = (n >= 8 and n <= 12) and 100 or 0
    local zeile = (n >= 8 and n <= 12) and n - 6 or (n == 13 and 6 or (n == 14 and 7 or n))
    e[#e + 1] = statictext ("SttBwert" .. n) { xleft = 25 + spalte, ytop = 10 + 24 * (zeile - 1), width = 60,
                                               height = 20, text = "", visible = false }
    e[#e + 1] = statictext ("SttMasseinheit" .. n) { xleft = 35 + spalte, ytop = 10 + 24 * (zeile - 1),
                                                     width = 40, height = 20, text = "", visible = false }
  end
  for n = 2, 5 do
    e[#e + 1] = statictext ("SttPlusMinus" .. n) { xleft = 220, ytop = 10 + 24 * n, width = 20, height = 20,
                                                   text = "", visible = false }
  end
  for n = 1, 3 do
    e[#e + 1] = statictext ("SttBwert_Strich" .. n) { xleft = 90, ytop = 10 + 24 * n, width = 10, height = 20,
                                                      text = "-", visible = false }
  end
  e[#e + 1] = popup "PopbGesamtbez" { xleft = 5, ytop = 260, width = 200, height = 24, visible = false }
  for n = 1, 8 do
    e[#e + 1] = groupbox ("GboxGostAusw" .. n) { xleft = 250, ytop = 10 + 30 * (n - 1), width = 120, height = 28,
                                                 title = "", visible = false,
      statictext ("SttGostW" .. n) { xleft = 4, ytop = 4, width = 110, height = 20, text = "" },
    }
  end
  e[#e + 1] = statictext "SttGost2A" { xleft = 380, ytop = 10, width = 20, height = 20, text = "*", visible = false }
  e[#e + 1] = statictext "SttGost2B" { xleft = 380, ytop = 40, width = 20, height = 20, text = "*", visible = false }
  e.xleft, e.ytop, e.width, e.height, e.title, e.visible = 10, 40, 420, 300, "", false
  return groupbox "Ergebnis" (e)
end

-- The edit objects of the record window: instrument head, head, body, foot.
function protokollobjekte()
  return groupbox "GboxFRecTexte" { xleft = 10, ytop = 10, width = 580, height = 380, title = "",
    edittext "EdtFRec_SAP" { xleft = 5, ytop = 5, width = 570, height = 40, multiline = true, maxchars = 800 },
    edittext "EdtFRec_K" { xleft = 5, ytop = 50, width = 570, height = 60, multiline = true, maxchars = 800 },
    edittext "EdtFRec" { xleft = 5, ytop = 115, width = 570, height = 200, multiline = true, maxchars = 60000 },
    edittext "EdtFRec_F" { xleft = 5, ytop = 320, width = 570, height = 50, multiline = true, maxchars = 800 },
    edittext "EdtSp_Nottel_Liste" { xleft = 5, ytop = 375, width = 570, height = 1, multiline = true,
                                    maxchars = 10000, visible = false },
  }
end
-- End of the measuring-run screens -------------------------------------------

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
      elseif event == 2 or event == 3 or event == 4 then
        verfahrenswahl(event, a)
      end
    end,
    menubar "MBarKuv" {
      menu "MDaso1" { text = "Messen",
        menuitem "MDaso1_2" { text = "Messaufgabe", on_select = function() messaufgabe_starten() end },
        menuitem "MDaso1_3" { text = "Messmittel" },
        menuitem "MDaso1_4" { text = "Endmasssaetze ..." },
        menuitem "MDaso1_8" { text = "Messverfahren" },
      },
      menu "MDaso2" { text = "Lehre",
        menuitem "MDaso2_1" { text = "Lehre waehlen", on_select = function() FGage.visible = true end },
        menuitem "MDaso2_2" { text = "Kanaele" },
        menuitem "MDaso2_2_X4" { text = "Kanal X4", visible = false },
        menuitem "MDaso2_2D" { text = "Anzeige" },
        menuitem "MDaso2_2R" { text = "Referenz..." },
        menuitem "MDaso2_4" { text = "Temperatur" },
        menuitem "MDaso2_5" { text = "Einstellungen" },
      },
      menu "MDaso3" { text = "Konfiguration",
        menuitem "MDaso3_1_J" { text = "Justage" },
        menuitem "MDaso3_2" { text = "Pruefstift-Normale" },
        menuitem "MDaso3_3" { text = "Einstellnormale",
          on_select = function() tabelle_oeffnen(FConf1, function() ISElKontakt(2, 0, 1, VarNormaleinheit) end) end },
        menuitem "MDaso3_4" { text = "Kontaktkugeln",
          on_select = function() tabelle_oeffnen(FConf4, function() ISElKontakt(Kontakttabelle.value, 0, 1, VarKugeleinheit) end) end },
        menuitem "MDaso3_5" { text = "Messkugeln" },
        menuitem "MDaso3_6" { text = "Messdraehte" },
        menuitem "MDaso3_7" { text = "Messkraefte",
          on_select = function() tabelle_oeffnen(FConf7, function() ISPower(0, 1, VarKrafteinheit) end) end },
        menuitem "MDaso3_8" { text = "Endmasse" },
        menuitem "MDaso3_10" { text = "Zahnradkugeln" },
        menuitem "MDaso3_11" { text = "Tasterstift" },
        menuitem "MDaso3_14" { text = "Korrekturwerte" },
        menuitem "M3_S" { text = "Service" },
      },
      menu "MDaso4" { text = "Protokoll",
        menuitem "MDaso4_0" { text = "Protokoll laden ...", on_select = function() FRec.visible = true end },
        menuitem "MDaso4_2" { text = "Drucken ..." },
        menuitem "MDaso4_1" { text = "Beenden", on_select = function() stop() end },
      },
      menu "MDaso5" { text = "Sprache / Language",
        menuitem "MDaso5_1" { text = "Deutsch", on_select = function() sprache(1) end },
        menuitem "MDaso5_2" { text = "English", on_select = function() sprache(2) end },
      },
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
    pushbutton "PushMeasWdh" { xleft = 20, ytop = 210, width = 140, height = 28, text = "Repeat" },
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
  },

  -- Windows that the menus open and whose titles the menu headers take.
  window "FAktpar" { xleft = 100, ytop = 100, width = 600, height = 400, title = "Messparameter", visible = false,
    on_close = function(self) self.visible = false end },
  window "FGage" { xleft = 100, ytop = 100, width = 600, height = 400, title = "Lehre", visible = false,
    on_close = function(self) self.visible = false end,
    statictext "SttTitelGage" { xleft = 10, ytop = 10, width = 300, height = 20, text = "" },
    ergebnisbox(),
  },
  window "FRec" { xleft = 100, ytop = 100, width = 600, height = 400, title = "Protokoll", visible = false,
    on_close = function(self) self.visible = false end,
    protokollobjekte(),
  },

  -- The settings windows the start configuration arranges per instrument type.
  window "FSet1" { xleft = 50, ytop = 50, width = 500, height = 400, title = "FSet1", visible = false,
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
  },
  window "FSet2" { xleft = 50, ytop = 50, width = 500, height = 300, title = "FSet2", visible = false,
    groupbox "GboxFSet2_1" { xleft = 10, ytop = 10, width = 300, height = 40, title = "" },
    groupbox "GboxFSet2_2" { xleft = 10, ytop = 60, width = 300, height = 40, title = "" },
    groupbox "GboxFSet2_3" { xleft = 10, ytop = 110, width = 300, height = 40, title = "",
      radiobutton "RdbnFSet2_33" { xleft = 5, ytop = 5, width = 100, height = 20, text = "" },
    },
    statictext "SttFSet2_2" { xleft = 320, ytop = 10, width = 150, height = 20, text = "" },
    statictext "SttFSet2_3" { xleft = 320, ytop = 40, width = 150, height = 20, text = "" },
    statictext "SttFSet2_4" { xleft = 320, ytop = 70, width = 150, height = 20, text = "" },
    statictext "SttFSet2_5" { xleft = 320, ytop = 100, width = 150, height = 20, text = "" },
    statictext "SttFSet2_33" { xleft = 320, ytop = 130, width = 150, height = 20, text = "" },
    pushbutton "PushFSet2_OK" { xleft = 320, ytop = 200, width = 80, height = 24, text = "OK" },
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
    groupbox "GboxC7_2" { xleft = 10, ytop = 40, width = 300, height = 100, title = "" },
  },
  window "FConf_Kurzanzeige" { xleft = 700, ytop = 500, width = 300, height = 150, title = "DASO-MS", visible = false,
    groupbox "GboxDemoKurz_Geschw" { xleft = 10, ytop = 10, width = 280, height = 100, title = "" },
  },
  -- Choice and parameter screens: gauge selection with tolerance
  -- calculation (FLehrenwahl), the measuring-parameter screen with the
  -- instrument and load objects (FMessbed), the configuration set screens
  -- (FConf5_6, FConf6, FConf2, FConf5, FConf13, FConf10), the measuring-
  -- means task display (FRecMM), the gauge-block set positions
  -- (FSatzpositionen), CSV values (FCsv), the correction values
  -- (FKorrwerte) and the quality-system values (FQsysWerte); the table
  -- fields of FConf1, FConf4 and FConf7 stand in those windows.
  variable "VarLehrentyp" { type = "integer", value = 0 },
  variable "VarLehrenart" { type = "integer", value = 0 },
  variable "VarMass1" { type = "string", value = "" },
  variable "VarMass2" { type = "string", value = "" },
  variable "VarVerfahren" { type = "integer", value = 0 },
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
    return w
  end)()),

  window "FMessbed" ((function()
    local w = { xleft = 60, ytop = 30, width = 900, height = 700, title = "Messbedingungen", visible = false,
      on_close = function(self) self.visible = false end }
    -- A typed field is taken over by the core with the enter button: the
    -- field remembers itself on every key, the button hands its text over.
    local zuletzt = nil
    local function feld_geaendert(self) zuletzt = self end
    local box = { xleft = 10, ytop = 40, width = 600, height = 550, title = "", xraster = 10, yraster = 1,
      statictext "SttMb_0" { xleft = 10, ytop = 0, width = 400, height = 20, text = "" } }
    for k = 1, 20 do
      box[#box + 1] = statictext ("SttMb_" .. k) { xleft = 10, ytop = 0, width = 200, height = 20, text = "", visible = false }
    end
    for k = 1, 14 do
      box[#box + 1] = edittext ("EdtMb_" .. k) { xleft = 220, ytop = 0, width = 35, height = 20, content = "",
        visible = false, on_change = feld_geaendert }
      box[#box + 1] = pushbutton ("PushEd" .. k) { xleft = 520, ytop = 0, width = 30, height = 20, text = "...", visible = false }
    end
    for k = 1, 8 do
      box[#box + 1] = popup ("PopbMb" .. k) { xleft = 220, ytop = 0, width = 280, height = 20, visible = false }
    end
    for k = 1, 7 do
      box[#box + 1] = pushbutton ("PushMb" .. k) { xleft = 560, ytop = 0, width = 30, height = 20, text = "C", visible = false }
    end
    for k = 1, 4 do
      box[#box + 1] = groupbox ("GboxMbed1" .. k) { xleft = 220, ytop = 0, width = 350, height = 30, title = "", visible = false,
        statictext ("SttGeraMb_1" .. k) { xleft = 5, ytop = 5, width = 200, height = 20, text = "" } }
    end
    for k = 1, 16 do
      box[#box + 1] = statictext ("SttMbm_" .. k) { xleft = 58, ytop = 0, width = 60, height = 20, text = "", visible = false }
    end
    local kinder = {
      groupbox "GboxMbed1" (box),
      groupbox "GboxMeasMode" { xleft = 620, ytop = 40, width = 260, height = 110, title = "",
        radiobutton "RdbnMeasMode1" { xleft = 5, ytop = 10, width = 240, height = 24, text = "1", active = true },
        radiobutton "RdbnMeasMode2" { xleft = 5, ytop = 40, width = 240, height = 24, text = "2" },
        radiobutton "RdbnMeasMode3" { xleft = 5, ytop = 70, width = 240, height = 24, text = "3" },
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
        statictext "StFInst1" { xleft = 5, ytop = 155, width = 125, height = 22, text = "" },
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
    local box = { xleft = 10, ytop = 60, width = 300, height = 200, title = "" }
    for k = 1, 6 do
      box[#box + 1] = radiobutton ("RdbnFConf5_6_" .. k) { xleft = 10, ytop = 30 * k - 20, width = 200, height = 24,
        text = "", visible = false }
      box[#box + 1] = statictext ("SttFConf56_" .. k) { xleft = 220, ytop = 30 * k - 20, width = 60, height = 24,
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
    return w
  end)()),
  -- The set windows of measuring balls (FConf5) and check-pin standards (FConf13).
  window "FConf5" (satzfenster("Messkugeln", "C5")),
  window "FConf13" ((function()
    -- The check-pin standards also show their two texts and their list.
    local w = satzfenster("Pruefstift-Normale", "C13")
    w.width = 760
    w[#w + 1] = edittext "EdtFConf13_2" { xleft = 380, ytop = 90, width = 250, height = 24, content = "" }
    w[#w + 1] = edittext "EdtFConf13_3" { xleft = 380, ytop = 120, width = 250, height = 24, content = "" }
    w[#w + 1] = listbox "LstbFConf13" { xleft = 380, ytop = 160, width = 370, height = 400 }
    return w
  end)()),
  -- The set windows of gear-testing balls and rolls and of stylus constants.
  window "FConf10" (satzfenster("Zahnradkugeln", "C10", 30)),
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
    statictext "SttSetBn" { xleft = 10, ytop = 420, width = 220, height = 24, text = "" },
    statictext "SttRefSatz3" { xleft = 470, ytop = 420, width = 100, height = 24, text = "" },
    popup "Pp_Ref" { xleft = 240, ytop = 420, width = 220, height = 24 },
    popup "Pp_RefM" { xleft = 240, ytop = 450, width = 220, height = 24 },
  },
  -- Values taken from a CSV file: the file's sections, the rows of the
  -- section chosen and which rows are taken.
  window "FCsv" { xleft = 100, ytop = 60, width = 640, height = 520, title = "CSV", visible = false,
    on_close = function(self) self.visible = false end,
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
  -- The correction values of an axis, eleven at a time from a start position.
  window "FKorrwerte" ((function()
    local w = { xleft = 100, ytop = 60, width = 400, height = 440, title = "Korrekturwerte", visible = false,
      on_close = function(self) self.visible = false end }
    for k = 1, 11 do
      w[#w + 1] = statictext ("StFConf9_N" .. k) { xleft = 10, ytop = 30 * k - 20, width = 80, height = 24, text = "" }
      w[#w + 1] = edittext ("EdtC9_" .. k) { xleft = 100, ytop = 30 * k - 20, width = 120, height = 24, content = "" }
    end
    w[#w + 1] = pushbutton "PushKwZurueck" { xleft = 240, ytop = 10, width = 140, height = 26, text = "<<",
      on_select = function(self)
        KwStart.value = KwStart.value >= 11 and KwStart.value - 11 or 0
        ISNextKwBlock(KwStart.value)
      end }
    w[#w + 1] = pushbutton "PushKwWeiter" { xleft = 240, ytop = 45, width = 140, height = 26, text = ">>",
      on_select = function(self)
        KwStart.value = KwStart.value + 11
        ISNextKwBlock(KwStart.value)
      end }
    return w
  end)()),
  -- The point values of the quality-system screen.
  window "FQsysWerte" ((function()
    local w = { xleft = 100, ytop = 60, width = 300, height = 640, title = "Qsys", visible = false,
      on_close = function(self) self.visible = false end }
    for k = 1, 20 do
      w[#w + 1] = statictext ("Stt_Qsys" .. k) { xleft = 10, ytop = 30 * k - 20, width = 200, height = 24, text = "" }
    end
    return w
  end)()),
  -- End of the choice and parameter screens.

  table.unpack(messbildschirme()),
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
extern "ModifiziereTexte" "void(integer, integer)"
extern "Fii_Standardcode" "integer(integer, integer, integer, integer)"
extern "GNMeasCond" "integer(integer, integer)"
extern "ISMeasCond" "integer(integer*)"
extern "GNMeasCond2" "integer()"
extern "GNInstCond" "integer()"
extern "ISWertToString" "integer(integer, integer, string*)"
extern "Fnl_MessparEditfeld" "integer(integer, string*)"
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
