-- Option screens: the series of gauges, the series export files, the
-- display's zero and the inclination of the Z axis, the print and number
-- settings, the instrument header of calibration records and the mean of
-- selected points. Each window opens with what the core holds; each key
-- hands its value to the core and shows what the core then holds.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, fensteroeffner, getippte_zahl, gruppe, meldung, oeffnet, ohne_blanks, schliesst, tasten, teile,
    variablen_dazu, verbinde, zeilen = bausteine.bedienfenster, bausteine.fensteroeffner, bausteine.getippte_zahl,
    bausteine.gruppe, bausteine.meldung, bausteine.oeffnet, bausteine.ohne_blanks, bausteine.schliesst,
    bausteine.tasten, bausteine.teile, bausteine.variablen_dazu, bausteine.verbinde, bausteine.zeilen
local messablauf = bausteine.modul("messablauf.lua")
-- The functions other screens call, handed out in the table this file returns.
local optionen_menutitel, optionsfenster, optionsmenue

-- The functions and tables of this file that no other screen uses.
local kalibrierdatum, neigungspunkt
local messreihe_pruefen, messreihe_schreiben, anzeige_setzen, neigung_abfrage, neigung_loeschen
local druck_zeigen, druck_speichern, csv_setzen, kopf_zeigen, freitext_zeigen, kopf_speichern
local mittel_waehlen, mittel_senden, laserpruefung_zeigen, laserpruefung_speichern, taster_zeigen
local tasterrichtung, taster_speichern, taster_lesen

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- A setting the core keeps 0-based behind a query code: read (par 0), and
-- stored as the checkbox shows it (par 1 off, 2 on).
local function abfrage_schalter(abfrage) return Fnl_AskParam2Text(abfrage, VarAbfrage, 0) end
local function abfrage_schalter_setzen(abfrage, ein) Fnl_AskParam2Text(abfrage, VarAbfrage, ein and 2 or 1) end

-- The series of gauges: started from its window; each next object takes
-- the next identifier of the series list.
fensteroeffner.FSerie = function()
  FSerie.visible = true
end

-- The series export file of a series number: checked (and made when
-- missing), written with the task's point results, or marked empty.
local function messreihe_nummer()
  local n = getippte_zahl(EdtMessreihe.content)
  if not n or n ~= math.floor(n) or n < 1 then
    meldung(FalscherWert, FMessreihe.title)
    return nil
  end
  return math.floor(n)
end
function messreihe_pruefen()
  local n = messreihe_nummer()
  if not n then return end
  -- A missing file is made marked empty; the second look tells so.
  local leer = Fnl_AskParam2Text(146, VarAbfrage, n) == 1 or Fnl_AskParam2Text(146, VarAbfrage, n) == 1
  SttMessreiheStand.text = leer and MessreiheLeer.value or MessreiheBelegt.value
end
function messreihe_schreiben(mit_werten)
  local n = messreihe_nummer()
  if not n then return end
  VarAbfrage.value = tostring(n)
  Fnl_AskParam2Text(147, VarAbfrage, mit_werten and 1 or 0)
  messreihe_pruefen()
end
fensteroeffner.FMessreihe = function()
  SttMessreiheStand.text = ""
  FMessreihe.visible = true
end

-- The display's zero: the display shows 0 at the current position, or the
-- value typed; the Z display shows 0 at the current position.
function anzeige_setzen()
  local wert = ohne_blanks(EdtNullWert.content)
  if not getippte_zahl(wert) then
    meldung(FalscherWert, FNullpunkt.title)
    return
  end
  EdtNullWert.content = messablauf.abfrage_text(19, 0, (wert:gsub(",", ".")))
end
-- The inclination of the Z axis from two points (X entry and Z value):
-- each point taken, the angle shown, the ratio stored and the correction
-- switched on, or everything cleared.
function neigungspunkt(k)
  local text = messablauf.abfrage_text(46, k - 1)
  _ENV["SttNeigungP" .. k].text = text
end
function neigung_abfrage(abfrage)
  SttNeigungWinkel.text = messablauf.abfrage_text(abfrage, 0)
end
function neigung_loeschen()
  Fnl_AskParam2Text(46, VarAbfrage, 2)
  for _, o in ipairs({ SttNeigungP1, SttNeigungP2, SttNeigungWinkel }) do o.text = "" end
end
fensteroeffner.FNullpunkt = function()
  EdtNullWert.content = ""
  FNullpunkt.visible = true
end

-- The print and number settings: the print and chart font sizes, the print
-- margin, the task's decimals, the decimal comma of the records, the sorted
-- blocks of a set, the CSV protocol with head and foot file.
local druckfelder = {
  { "EdtDruck1", abfrage = 15, abfrage_setzen = 17 },
  { "EdtDruck2", abfrage = 16, abfrage_setzen = 18 },
}
local druckschalter = {
  { "CbDruckKomma", abfrage = 118, eins = true }, { "CbDruckSort", abfrage = 117 },
  { "CbDruckKopf", abfrage = 141 }, { "CbDruckFuss", abfrage = 142 }, { "CbDruckDritt", abfrage = 143 },
}
function druck_zeigen()
  for _, f in ipairs(druckfelder) do _ENV[f[1]].content = messablauf.abfrage_text(f.abfrage, 0) end
  EdtDruck3.content = messablauf.abfrage_text(7, 1)
  EdtDruck4.content = tostring(Fnl_AskParam2Text(33, VarAbfrage, 0))
  for _, s in ipairs(druckschalter) do
    local wert = abfrage_schalter(s.abfrage)
    if s.eins then wert = wert - 1 end
    _ENV[s[1]].active = wert ~= 0
  end
  FDruck.visible = true
end
fensteroeffner.FDruck = druck_zeigen
-- A size or count typed that the core does not take gets the message; the
-- fields then show what the core holds.
function druck_speichern()
  local falsch = false
  local function ganzzahl(feld, von, bis)
    local n = getippte_zahl(feld.content)
    if not n or n ~= math.floor(n) or n < von or n > bis then
      falsch = true
      return nil
    end
    return math.floor(n)
  end
  for _, f in ipairs(druckfelder) do
    local n = ganzzahl(_ENV[f[1]], 2, 89)
    if n then messablauf.abfrage_text(f.abfrage_setzen, 0, tostring(n)) end
  end
  local rand = ganzzahl(EdtDruck3, 0, 15)
  if rand then messablauf.abfrage_text(7, 0, tostring(rand)) end
  local stellen = ganzzahl(EdtDruck4, 0, 6)
  if stellen then Fnv_SetParam(39, stellen) end
  for _, s in ipairs(druckschalter) do abfrage_schalter_setzen(s.abfrage, _ENV[s[1]].active) end
  if falsch then meldung(FalscherWert, FDruck.title) end
  druck_zeigen()
end
-- The CSV protocol on or off and its column variant (the core keeps them
-- for the next protocol; the protocol number goes to the spreadsheet's
-- transfer folder when it is switched on).
function csv_setzen(ein)
  local variante = getippte_zahl(EdtDruckCsv.content)
  if ein and (not variante or variante ~= math.floor(variante) or variante < 0 or variante > 9) then
    meldung(FalscherWert, FDruck.title)
    return
  end
  Fnv_SetParam(48, ein and 1 or 0)
  if ein then Fnv_SetParam(51, math.floor(variante)) end
end

-- Whether the operator typed an order text since the window opened.
local auftrag_getippt = false
-- The instrument header of calibration records: the months of validity
-- with the valid-until date they give, the calibration date, the order
-- text, the five short texts, the measurement uncertainty and the free
-- texts of the records.
function kopf_zeigen()
  EdtKopfMonate.content = messablauf.abfrage_text(55, 0)
  SttKopfBis.text = messablauf.abfrage_text(56, 0)
  SttKopfKennung.text = messablauf.abfrage_text(60, 1)
  for k = 1, 5 do _ENV["EdtKopfKurz" .. k].content = messablauf.abfrage_text(58, k) end
  EdtKopfUnsicherheit.content = messablauf.abfrage_text(40, 0)
  freitext_zeigen()
  EdtKopfAuftrag.content = ""
  auftrag_getippt = false
  FKalibrierschein.visible = true
end
fensteroeffner.FKalibrierschein = kopf_zeigen
-- The free text chosen in the list (1 to 20).
function freitext_zeigen()
  local k = math.max(PopKopfFrei.activeitem, 1)
  EdtKopfFrei.content = messablauf.abfrage_text(39, k - 1)
end
function kopf_speichern()
  local monate = getippte_zahl(EdtKopfMonate.content)
  if not monate or monate ~= math.floor(monate) then
    meldung(FalscherWert, FKalibrierschein.title)
    EdtKopfMonate.content = messablauf.abfrage_text(55, 0)
    return
  end
  messablauf.abfrage_text(55, 1, tostring(math.floor(monate)))
  for k = 1, 5 do messablauf.abfrage_setzen(57, k, ohne_blanks(_ENV["EdtKopfKurz" .. k].content):sub(1, 14)) end
  messablauf.abfrage_setzen(40, 1, ohne_blanks(EdtKopfUnsicherheit.content):sub(1, 19))
  -- The core hands out no order text: only one typed here is stored.
  if auftrag_getippt then messablauf.abfrage_setzen(60, 0, ohne_blanks(EdtKopfAuftrag.content)) end
  auftrag_getippt = false
  local k = math.max(PopKopfFrei.activeitem, 1)
  messablauf.abfrage_setzen(38, k - 1, ohne_blanks(EdtKopfFrei.content):sub(1, 39))
  kopf_zeigen()
end
-- The calibration date: today's, or the date typed.
function kalibrierdatum(heute)
  if heute then
    SttKopfDatum.text = messablauf.abfrage_text(62, 0)
  else
    messablauf.abfrage_setzen(62, 1, ohne_blanks(EdtKopfDatum.content))
    SttKopfDatum.text = ohne_blanks(EdtKopfDatum.content)
  end
end

-- The mean of the selected points sent over the output port: each point
-- chosen in the list selected or deselected, the decimals of the mean,
-- the mean sent and shown, and the axis reading's own mean output.
local punktwahl = { befehl_ein = 57, befehl_aus = 58 }
function mittel_waehlen(ein)
  local k = PopMittelPunkt.activeitem
  if k < 1 then return end
  Fnv_SetParam(ein and punktwahl.befehl_ein or punktwahl.befehl_aus, k - 1)
  if not ein then SttMittelWert.text = "" end
end
function mittel_senden()
  local stellen = getippte_zahl(EdtMittelStellen.content)
  if not stellen or stellen ~= math.floor(stellen) or stellen < 0 or stellen > 6 then
    meldung(FalscherWert, FMittelwert.title)
    return
  end
  Fnv_SetParam(59, math.floor(stellen))
  SttMittelWert.text = messablauf.abfrage_text(188, 0)
end
fensteroeffner.FMittelwert = function()
  PopMittelPunkt.activeitem = 1
  FMittelwert.visible = true
end

-- The laser check of the correction values (the laser window's series):
-- its range start, end and step, its texts of the report, the readings
-- that make a position stable and their allowed spread, and the check on
-- or off; the series caption of the next series. Each item is the core's
-- item of code 96: read with its number, stored with its number + 20.
local laserpruefung = {
  { "EdtLcAnfang", 1, zahl = true }, { "EdtLcEnde", 2, zahl = true }, { "EdtLcSchritt", 3, zahl = true },
  { "EdtLcLaser", 5 }, { "EdtLcNummer", 6 }, { "EdtLcGeraet", 7 }, { "EdtLcGeraetNr", 8 }, { "EdtLcPruefer", 9 },
}
local laserpruefwerte = { { "EdtLcAnzahl", abfrage = 152 }, { "EdtLcGrenze", abfrage = 153 } }
local laserpruefschalter = { abfrage_aus = 144, befehl = 53 }
function laserpruefung_zeigen()
  for _, f in ipairs(laserpruefung) do _ENV[f[1]].content = messablauf.abfrage_text(96, f[2]) end
  SttLcDateiname.text = messablauf.abfrage_text(96, 4)
  for _, f in ipairs(laserpruefwerte) do _ENV[f[1]].content = messablauf.abfrage_text(f.abfrage, 0, "-1") end
  CbLcPruefung.active = Fnl_AskParam2Text(laserpruefschalter.abfrage_aus, VarAbfrage, 0) == 0
  VarAbfrage.value = ""
  Fnl_AskParam2Text(101, VarAbfrage, 0)
  SttLcReihe.text = ohne_blanks(VarAbfrage.value)
  FLaserCheck.visible = true
end
fensteroeffner.FLaserCheck = laserpruefung_zeigen
-- Stores what the fields hold; a number that is none gets the message and
-- nothing of the range is stored. The window then shows what the core took.
function laserpruefung_speichern()
  for _, f in ipairs(laserpruefung) do
    if f.zahl and not getippte_zahl(_ENV[f[1]].content) then
      meldung(FalscherWert, FLaserCheck.title)
      laserpruefung_zeigen()
      return
    end
  end
  for _, f in ipairs(laserpruefung) do
    local t = ohne_blanks(_ENV[f[1]].content)
    if f.zahl then
      messablauf.abfrage_text(96, f[2] + 20, (t:gsub(",", ".")))
    else
      messablauf.abfrage_setzen(96, f[2] + 20, t:sub(1, 39))
    end
  end
  for _, f in ipairs(laserpruefwerte) do
    messablauf.abfrage_text(f.abfrage, 0, (ohne_blanks(_ENV[f[1]].content):gsub(",", ".")))
  end
  Fnv_SetParam(laserpruefschalter.befehl, CbLcPruefung.active and 1 or 0)
  laserpruefung_zeigen()
end

-- The probe's settings: the probe operating mode, the contact direction,
-- the measuring direction of the force check, the five display
-- parameters, the IBR probe's polling divider and the probe's reading.
-- Display parameters 1, 2, 4 and 5 are the check table's set of the
-- measuring direction at the force step (the measuring-force list keeps
-- them), shown as the core holds them; the third, the probe factor (0.99
-- to 1.01), is typed here.
local tasterrichtungen = { { "PopTastAntast", abfrage = 165 }, { "PopTastRichtung", abfrage = 113 } }
local tasterfaktor = { parameter = 3, abfrage = 112 }
local tasterparameter = { abfrage = 114 }
local ibr_teiler = { abfrage = 163 }
local tasterbetrieb = { abfrage = 95 }
-- The display parameters from the table, as the core holds them.
local function tasterparameter_zeigen()
  for k = 1, 5 do
    if k ~= tasterfaktor.parameter then
      _ENV["SttTastParWert" .. k].text = messablauf.abfrage_text(tasterparameter.abfrage, k, "0")
    end
  end
end
function taster_zeigen()
  CbTastBetrieb.active = Fnl_AskParam2Text(tasterbetrieb.abfrage, VarAbfrage, 0) == 2
  for _, r in ipairs(tasterrichtungen) do
    _ENV[r[1]].activeitem = Fnl_AskParam2Text(r.abfrage, VarAbfrage, 0) == 1 and 1 or 2
  end
  tasterparameter_zeigen()
  EdtTastPar3.content = messablauf.abfrage_text(tasterfaktor.abfrage, 0)
  EdtTastTeiler.content = tostring(Fnl_AskParam2Text(ibr_teiler.abfrage, VarAbfrage, 0))
  FTastereinst.visible = true
end
fensteroeffner.FTastereinst = taster_zeigen
-- A direction chosen goes to the core at once; the parameters of the
-- measuring direction then show.
function tasterrichtung(k)
  local r = tasterrichtungen[k]
  local eintrag = _ENV[r[1]].activeitem
  if eintrag < 1 then return end
  Fnl_AskParam2Text(r.abfrage, VarAbfrage, eintrag)
  tasterparameter_zeigen()
end
-- Stores the mode, the probe factor and the divider; a factor or divider
-- that the core does not take gets the message; the window then shows
-- what the core holds.
function taster_speichern()
  local falsch = false
  Fnl_AskParam2Text(tasterbetrieb.abfrage, VarAbfrage, CbTastBetrieb.active and 2 or 1)
  local faktor = getippte_zahl(EdtTastPar3.content)
  if faktor and faktor >= 0.99 and faktor <= 1.01 then
    messablauf.abfrage_text(tasterfaktor.abfrage, 2, (ohne_blanks(EdtTastPar3.content):gsub(",", ".")))
  else
    falsch = true
  end
  local teiler = getippte_zahl(EdtTastTeiler.content)
  if teiler and teiler == math.floor(teiler) and teiler >= 1 and teiler <= 99 then
    messablauf.abfrage_text(ibr_teiler.abfrage, 1, tostring(math.floor(teiler)))
  else
    falsch = true
  end
  if falsch then meldung(FalscherWert, FTastereinst.title) end
  taster_zeigen()
end
-- The probe's reading now.
function taster_lesen()
  SttTastWert.text = messablauf.abfrage_text(109, 0)
end

-- The option windows' menu items take their windows' titles.
local optionsfenster_namen = { "FSerie", "FMessreihe", "FNullpunkt", "FDruck", "FKalibrierschein", "FMittelwert",
                               "FLaserCheck", "FTastereinst" }
function optionen_menutitel()
  for _, n in ipairs(optionsfenster_namen) do _ENV["Mi_" .. n].text = _ENV[n].title end
  MDaso1_Aktpar.text = FAktpar.title
  MDaso1_Kurz.text = Stt_Kurzanzeige_oben.text
end
-- The options menu of the main window.
function optionsmenue()
  local m = { text = "Optionen" }
  for _, n in ipairs(optionsfenster_namen) do
    m[#m + 1] = menuitem ("Mi_" .. n) { text = n, on_select = oeffnet(n) }
  end
  return menu "MDaso_Optionen" (m)
end

-- The windows of the option screens, their variables and messages.
function optionsfenster()
  local punkte = {}
  for k = 0, 20 do punkte[#punkte + 1] = tostring(k) end
  local freie = {}
  for k = 1, 20 do freie[#freie + 1] = tostring(k) end
  local o = {}
  variablen_dazu(o, "string", { "KeineSerie", "Serienkennung", "MessreiheLeer", "MessreiheBelegt", "Gutauspfad",
                                "Gutaustitel" })
  local kurz = {}
  for k = 1, 5 do
    kurz[#kurz + 1] = statictext ("SttKopfKurz" .. k) { xleft = 10, ytop = 152 + 28 * (k - 1), width = 200,
                                                       height = 22, text = "" }
    kurz[#kurz + 1] = edittext ("EdtKopfKurz" .. k) { xleft = 220, ytop = 152 + 28 * (k - 1), width = 170,
                                                     height = 22, content = "" }
  end
  return verbinde(o, {
    bedienfenster("FSerie", "", 150, 100, 520, 200, verbinde(
      { statictext "SttSerie1" { xleft = 10, ytop = 10, width = 500, height = 22, text = "" },
        statictext "SttSerie2" { xleft = 10, ytop = 44, width = 200, height = 22, text = "" },
        statictext "SttSerieStand" { xleft = 220, ytop = 44, width = 290, height = 22, text = "" } },
      tasten(10, 140, { { "PushSerieStart", "", function(self) messablauf.serie_starten() end },
                        { "PushSerieEnde", "", schliesst("FSerie") } }))),
    bedienfenster("FMessreihe", "", 150, 100, 600, 200, verbinde(
      { statictext "SttMessreihe1" { xleft = 10, ytop = 10, width = 200, height = 22, text = "" },
        edittext "EdtMessreihe" { xleft = 220, ytop = 10, width = 80, height = 22, content = "1" },
        statictext "SttMessreiheStand" { xleft = 310, ytop = 10, width = 240, height = 22, text = "" } },
      teile(10, 140, 135, 28, 0, 4, {
        { P, "PushMessreihePruefen", "", { on_select = function(self) messreihe_pruefen() end } },
        { P, "PushMessreiheSchreiben", "", { on_select = function(self) messreihe_schreiben(true) end } },
        { P, "PushMessreiheLeeren", "", { on_select = function(self) messreihe_schreiben(false) end } },
        { P, "PushMessreiheEnde", "", { on_select = schliesst("FMessreihe") } } }))),
    bedienfenster("FNullpunkt", "", 120, 80, 620, 400, {
      pushbutton "PushNullAnzeige" { xleft = 10, ytop = 10, width = 250, height = 28, text = "",
                                     on_select = function(self) Fnv_SetParam(33, 0) end },
      pushbutton "PushNullZ" { xleft = 270, ytop = 10, width = 250, height = 28, text = "",
                               on_select = function(self) Fnv_SetParam(60, 0) end },
      statictext "SttNullWert" { xleft = 10, ytop = 52, width = 250, height = 22, text = "" },
      edittext "EdtNullWert" { xleft = 270, ytop = 52, width = 120, height = 22, content = "" },
      pushbutton "PushNullSetzen" { xleft = 400, ytop = 48, width = 120, height = 28, text = "",
                                    on_select = function(self) anzeige_setzen() end },
      gruppe("GboxNeigung", "", 10, 90, 600, 240, verbinde({
        statictext "SttNeigung" { xleft = 10, ytop = 10, width = 580, height = 22, text = "" },
      }, (function()
        local reihen = {}
        for k, z in ipairs({ { "PushNeigung1", "SttNeigungP1", function(self) neigungspunkt(1) end },
                             { "PushNeigung2", "SttNeigungP2", function(self) neigungspunkt(2) end },
                             { "PushNeigungWinkel", "SttNeigungWinkel", function(self) neigung_abfrage(47) end } }) do
          local y = 40 + 34 * (k - 1)
          reihen[#reihen + 1] = pushbutton (z[1]) { xleft = 10, ytop = y, width = 180, height = 28, text = "",
                                                    on_select = z[3] }
          reihen[#reihen + 1] = statictext (z[2]) { xleft = 200, ytop = y + 3, width = 380, height = 22, text = "" }
        end
        return reihen
      end)(), {
        pushbutton "PushNeigungUeb" { xleft = 10, ytop = 150, width = 180, height = 28, text = "",
                                      on_select = function(self) neigung_abfrage(48) end },
        pushbutton "PushNeigungEin" { xleft = 200, ytop = 150, width = 180, height = 28, text = "",
                                      on_select = function(self) neigung_abfrage(49) end },
        pushbutton "PushNeigungAus" { xleft = 390, ytop = 150, width = 180, height = 28, text = "",
                                      on_select = function(self) neigung_loeschen() end },
      })),
      pushbutton "PushNullEnde" { xleft = 10, ytop = 345, width = 120, height = 28, text = "",
                                  on_select = schliesst("FNullpunkt") },
    }),
    bedienfenster("FDruck", "", 120, 60, 620, 480, verbinde(
      zeilen(10, 10, 300, 80, { { "SttDruck1", "", E, "EdtDruck1" }, { "SttDruck2", "", E, "EdtDruck2" },
                                { "SttDruck3", "", E, "EdtDruck3" }, { "SttDruck4", "", E, "EdtDruck4" } }, 30),
      teile(10, 134, 390, 22, 28, 1, { { C, "CbDruckKomma" }, { C, "CbDruckSort" }, { C, "CbDruckKopf" },
                                       { C, "CbDruckFuss" }, { C, "CbDruckDritt" } }), {
      pushbutton "PushDruckOK" { xleft = 10, ytop = 280, width = 120, height = 28, text = "",
                                 on_select = function(self) druck_speichern() end },
      gruppe("GboxDruckCsv", "", 10, 320, 600, 76, {
        statictext "SttDruckCsv" { xleft = 10, ytop = 10, width = 300, height = 22, text = "" },
        edittext "EdtDruckCsv" { xleft = 320, ytop = 10, width = 80, height = 22, content = "0" },
        pushbutton "PushDruckCsvEin" { xleft = 10, ytop = 40, width = 140, height = 28, text = "",
                                       on_select = function(self) csv_setzen(true) end },
        pushbutton "PushDruckCsvAus" { xleft = 160, ytop = 40, width = 140, height = 28, text = "",
                                       on_select = function(self) csv_setzen(false) end },
      }),
      pushbutton "PushDruckEnde" { xleft = 10, ytop = 410, width = 120, height = 28, text = "",
                                   on_select = schliesst("FDruck") },
    })),
    bedienfenster("FKalibrierschein", "", 100, 30, 640, 600, verbinde({
      statictext "SttKopfKennung0" { xleft = 10, ytop = 10, width = 200, height = 22, text = "" },
      statictext "SttKopfKennung" { xleft = 220, ytop = 10, width = 400, height = 22, text = "" },
      statictext "SttKopfMonate" { xleft = 10, ytop = 40, width = 200, height = 22, text = "" },
      edittext "EdtKopfMonate" { xleft = 220, ytop = 40, width = 80, height = 22, content = "" },
      statictext "SttKopfBis0" { xleft = 310, ytop = 40, width = 140, height = 22, text = "" },
      statictext "SttKopfBis" { xleft = 460, ytop = 40, width = 160, height = 22, text = "" },
      statictext "SttKopfDatum0" { xleft = 10, ytop = 70, width = 200, height = 22, text = "" },
      edittext "EdtKopfDatum" { xleft = 220, ytop = 70, width = 120, height = 22, content = "" },
      statictext "SttKopfDatum" { xleft = 350, ytop = 70, width = 270, height = 22, text = "" },
      pushbutton "PushKopfHeute" { xleft = 220, ytop = 96, width = 120, height = 26, text = "",
                                   on_select = function(self) kalibrierdatum(true) end },
      pushbutton "PushKopfDatum" { xleft = 350, ytop = 96, width = 120, height = 26, text = "",
                                   on_select = function(self) kalibrierdatum(false) end },
      statictext "SttKopfAuftrag" { xleft = 10, ytop = 126, width = 200, height = 22, text = "" },
      edittext "EdtKopfAuftrag" { xleft = 220, ytop = 126, width = 400, height = 22, content = "",
                                  on_change = function(self) auftrag_getippt = true end },
    }, kurz, {
      statictext "SttKopfUnsicherheit" { xleft = 10, ytop = 300, width = 200, height = 22, text = "" },
      edittext "EdtKopfUnsicherheit" { xleft = 220, ytop = 300, width = 200, height = 22, content = "" },
      statictext "SttKopfFrei" { xleft = 10, ytop = 334, width = 200, height = 22, text = "" },
      popup "PopKopfFrei" { xleft = 220, ytop = 334, width = 80, height = 24, items = freie, activeitem = 1,
                            on_select = function(self) freitext_zeigen() end },
      edittext "EdtKopfFrei" { xleft = 310, ytop = 334, width = 310, height = 22, content = "" },
    }, tasten(10, 540, { { "PushKopfOK", "", function(self) kopf_speichern() end },
                         { "PushKopfEnde", "", schliesst("FKalibrierschein") } }))),
    bedienfenster("FLaserCheck", "", 100, 40, 640, 560, verbinde(
      zeilen(10, 10, 250, 160, { { "SttLcAnfang", "", E, "EdtLcAnfang" }, { "SttLcEnde", "", E, "EdtLcEnde" },
                                 { "SttLcSchritt", "", E, "EdtLcSchritt" }, { "SttLcAnzahl", "", E, "EdtLcAnzahl" },
                                 { "SttLcGrenze", "", E, "EdtLcGrenze" } }, 30),
      zeilen(10, 170, 250, 360, { { "SttLcLaser", "", E, "EdtLcLaser" }, { "SttLcNummer", "", E, "EdtLcNummer" },
                                  { "SttLcGeraet", "", E, "EdtLcGeraet" }, { "SttLcGeraetNr", "", E, "EdtLcGeraetNr" },
                                  { "SttLcPruefer", "", E, "EdtLcPruefer" } }, 30),
      { statictext "SttLcDatei" { xleft = 10, ytop = 330, width = 250, height = 22, text = "" },
        statictext "SttLcDateiname" { xleft = 270, ytop = 330, width = 360, height = 22, text = "" },
        checkbox "CbLcPruefung" { xleft = 10, ytop = 364, width = 400, height = 22, text = "" },
        statictext "SttLcReihe" { xleft = 420, ytop = 364, width = 200, height = 22, text = "" } },
      tasten(10, 500, { { "PushLcOK", "", function(self) laserpruefung_speichern() end },
                        { "PushLcEnde", "", schliesst("FLaserCheck") } }))),
    bedienfenster("FTastereinst", "", 150, 60, 560, 420, verbinde(
      { checkbox "CbTastBetrieb" { xleft = 10, ytop = 10, width = 400, height = 22, text = "" } },
      zeilen(10, 40, 250, 0, { { "SttTastAntast", "" }, { "SttTastRichtung", "" } }, 30),
      (function()
        local o = {}
        for k, r in ipairs(tasterrichtungen) do
          o[#o + 1] = popup (r[1]) { xleft = 270, ytop = 40 + 30 * (k - 1), width = 100, height = 24,
                                     items = { "+1", "-1" }, activeitem = 1,
                                     on_select = function(self) tasterrichtung(k) end }
        end
        for k = 1, 5 do
          local y = 104 + 30 * (k - 1)
          o[#o + 1] = statictext ("SttTastPar" .. k) { xleft = 10, ytop = y, width = 250, height = 22, text = "" }
          if k == tasterfaktor.parameter then
            o[#o + 1] = edittext ("EdtTastPar" .. k) { xleft = 270, ytop = y, width = 140, height = 22, content = "" }
          else
            o[#o + 1] = statictext ("SttTastParWert" .. k) { xleft = 270, ytop = y, width = 140, height = 22, text = "" }
          end
        end
        return o
      end)(),
      zeilen(10, 260, 250, 80, { { "SttTastTeiler", "", E, "EdtTastTeiler" } }),
      { pushbutton "PushTastLesen" { xleft = 10, ytop = 290, width = 250, height = 28, text = "",
                                     on_select = function(self) taster_lesen() end },
        statictext "SttTastWert" { xleft = 270, ytop = 293, width = 200, height = 22, text = "" } },
      tasten(10, 360, { { "PushTastOK", "", function(self) taster_speichern() end },
                        { "PushTastEnde", "", schliesst("FTastereinst") } }))),
    bedienfenster("FMittelwert", "", 150, 100, 560, 240, verbinde({
      statictext "SttMittelPunkt" { xleft = 10, ytop = 10, width = 200, height = 22, text = "" },
      popup "PopMittelPunkt" { xleft = 220, ytop = 10, width = 80, height = 24, items = punkte, activeitem = 1 },
      pushbutton "PushMittelEin" { xleft = 310, ytop = 8, width = 110, height = 28, text = "",
                                   on_select = function(self) mittel_waehlen(true) end },
      pushbutton "PushMittelAus" { xleft = 430, ytop = 8, width = 110, height = 28, text = "",
                                   on_select = function(self) mittel_waehlen(false) end },
      statictext "SttMittelStellen" { xleft = 10, ytop = 50, width = 200, height = 22, text = "" },
      edittext "EdtMittelStellen" { xleft = 220, ytop = 50, width = 80, height = 22, content = "4" },
      pushbutton "PushMittelSenden" { xleft = 310, ytop = 46, width = 110, height = 28, text = "",
                                      on_select = function(self) mittel_senden() end },
      statictext "SttMittelWert" { xleft = 430, ytop = 50, width = 120, height = 22, text = "" },
      pushbutton "PushMittelAusgabeEin" { xleft = 10, ytop = 88, width = 260, height = 28, text = "",
        on_select = function(self) Fnl_AskParam2Text(187, VarAbfrage, 1) end },
      pushbutton "PushMittelAusgabeAus" { xleft = 280, ytop = 88, width = 260, height = 28, text = "",
        on_select = function(self) Fnl_AskParam2Text(187, VarAbfrage, 0) end },
    }, tasten(10, 180, { { "PushMittelEnde", "", schliesst("FMittelwert") } }))),
  })
end

return bausteine.modul("optionen.lua", {
  optionen_menutitel = optionen_menutitel,
  optionsfenster = optionsfenster,
  optionsmenue = optionsmenue,
})
