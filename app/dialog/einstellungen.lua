-- Settings screens: the settings pages FSet1 and FSet2 that the start
-- configuration arranges per instrument type, and the windows of measuring
-- load, storing, channels, settings, instrument, temperature, interface,
-- units, the parameter page, limits, display, info and instrument change.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, fenster, fensteroeffner, getippte_zahl, meldung, ohne_blanks, schliesst, tasten,
    teile, variablen_dazu, verbinde, verborgene_texte, zeilen = bausteine.bedienfenster, bausteine.bildschirm,
    bausteine.fenster, bausteine.fensteroeffner, bausteine.getippte_zahl, bausteine.meldung, bausteine.ohne_blanks,
    bausteine.schliesst, bausteine.tasten, bausteine.teile, bausteine.variablen_dazu, bausteine.verbinde,
    bausteine.verborgene_texte, bausteine.zeilen
local messablauf = bausteine.modul("messablauf.lua")
local messmittel = bausteine.modul("messmittel.lua")
local parameter = bausteine.modul("parameter.lua")
-- The functions other screens call, handed out in the table this file returns.
local einstellfenster, kanaele_setzen, kanaele_zeigen

-- The functions and tables of this file that no other screen uses.
local einrichtungslisten, geraetemodelle, geraetetypen, seriellarten
local kanal_schalten, einheit_setzen, geraetewahl_pruefen, geraetewechsel_zeigen, geraetewechsel
local temperatureinstellung_zeigen, temperatur_anzeigen, temperatur_speichern, seriell_anzeigen
local seriell_kanal, seriell_zeigen, seriell_art, seriell_zeile, seriell_speichern, lasername_zeigen
local lasername_speichern, encoderbox_suchen, service_zeigen, service_pruefen, service_dateiname
local endmasstemperatur_speichern, aufloesung_zeigen, aufloesung_speichern

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- Settings: measuring load, storing, channels, settings, instrument,
-- temperature, interface, units and the parameter page.
-- The instrument types of the measuring system (the core's numbers 1 to
-- 10): counter-card scales, with the encoder box, probes and serial gauges.
geraetetypen = {
  "1 Zaehlerkarte, Massstab X", "2 Zaehlerkarte, Massstaebe X und Z", "3 Zaehlerkarte, Massstaebe X und Y",
  "4 Zaehlerkarte mit Encoderbox", "5 Taster mit Encoderbox", "6 Taster, Kanal 5",
  "7 Taster ohne Referenz, Kanal 5", "8 Serieller Taster 1", "9 Serieller Taster 2", "10 Serieller Taster 3",
}

-- The instruments of the instrument tables, by their index 1 to 15 (row 0
-- stands for no instrument and is not offered).
geraetemodelle = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15" }
-- The kinds of a serial channel: temperature instrument, measuring devices
-- of kinds 2 and 3, nothing connected.
seriellarten = { "Temperaturgeraet", "Messgeraet 2", "Messgeraet 3", "-" }

-- The counter card's channels: the commands that switch channel k on and
-- off and the query code that tells its state (above 1: on).
local kanalbefehle = {
  { befehl_ein = 15, befehl_aus = 16, abfrage = 9 }, { befehl_ein = 9, befehl_aus = 10, abfrage = 5 },
  { befehl_ein = 11, befehl_aus = 12, abfrage = 6 }, { befehl_ein = 17, befehl_aus = 18, abfrage = 10 },
  { befehl_ein = 19, befehl_aus = 20, abfrage = 11 },
}
function kanal_schalten(k, ein)
  Fnv_SetParam(ein and kanalbefehle[k].befehl_ein or kanalbefehle[k].befehl_aus, 0)
end
-- Opens the channels with the state the core holds; the state buttons show
-- whether the task runs on-line or off-line.
function kanaele_zeigen()
  for k = 1, 5 do _ENV["CbEin4_Kanal" .. k].active = Fnl_AskParam2Text(kanalbefehle[k].abfrage, VarAbfrage, 0) > 1 end
  local offline = Fnb_FlagOffline(VarSonderfall) ~= 0
  RdbnEin4_1.active = not offline
  RdbnEin4_2.active = offline
  FEin4.visible = true
end

-- The channel menu: all channels off (off-line, no counter reading), on
-- with channel X4, or on with the fifth channel, the Z measuring unit;
-- then the channel window shows what the core holds.
function kanaele_setzen(ein)
  for k = 1, 5 do
    if ein[k] ~= nil then kanal_schalten(k, ein[k]) end
  end
  kanaele_zeigen()
end

-- The length unit shown (0 mm, 1 inch); the parameter screen shows its
-- values in it. Fields typed on the parameter screen go to the core first,
-- in the unit they were typed in, as the screen's own unit key does: the
-- rows shown afresh would otherwise lose them, and their marks would hand
-- the rounded texts of the new unit back as typed.
function einheit_setzen(zoll)
  if FMessbed.visible then parameter.parameter_uebernehmen() end
  Fnv_SetParam(38, zoll)
  if FMessbed.visible then GNMeasCond(VarVerfahren.value, VarUnterverfahren.value) end
end

-- The measuring system's set-up on the instrument change: each list with
-- the query code that reads and stores it and the number its first item
-- stands for (the codes that keep a value 0-based hand back value + 1).
-- The instrument index and the variant take no 0: their code reads on 0.
-- The Z source names its values item by item (the core's second
-- instrument kind + 1: none, the counter card, the encoder box, the IBR
-- probe) and is handed over only when the operator changed it, since the
-- core reads it as a pair with the instrument's sub-type.
local geraetelisten = {
  { "PopInst_Modell", abfrage = 67, erster = 1 }, { "PopInst7", abfrage = 97, erster = 1 },
  { "PopInst_Variante", abfrage = 68, erster = 1 }, { "PopInst_Taster", abfrage = 69, erster = 1 },
  { "PopInst_Stativ", abfrage = 86, erster = 1 }, { "PopInst_Y", abfrage = 87, erster = 1 },
  { "PopInst_Z", abfrage = 70, erster = 1, werte = { 1, 2, 4, 5 }, nur_geaendert = true },
  -- The auxiliary sensor's kind (0 none): handed over only when changed,
  -- since the core puts the measuring system on line when it takes none.
  { "PopInst_Zusatz", abfrage = 167, erster = 1, nur_geaendert = true },
}
-- The item of a list that shows the value the core holds (0 for none),
-- and the value an item stands for.
local function geraeteeintrag(l, wert)
  if l.werte then
    for k, w in ipairs(l.werte) do
      if w == wert then return k end
    end
    return 0
  end
  local liste = _ENV[l[1]]
  if wert >= l.erster and wert - l.erster + 1 <= liste.itemcount then return wert - l.erster + 1 end
  return 0
end
local function geraetewert(l, eintrag)
  if l.werte then return l.werte[eintrag] end
  return eintrag + l.erster - 1
end
-- The items shown when the instrument change opened.
local geraete_gezeigt = {}
-- The Y reading source and the Z source are offered only where the
-- instrument's code table allows a Y reading or a second instrument;
-- without it the core clears the source at the start.
function geraetewahl_pruefen()
  local y = Serv_Instrumentcode(4, PopInst_Modell.activeitem) ~= 0
  PopInst_Y.sensitive = y
  if not y then PopInst_Y.activeitem = 1 end
  local z = Serv_Instrumentcode(2, PopInst_Modell.activeitem) ~= 0
  PopInst_Z.sensitive = z
  if not z then PopInst_Z.activeitem = 1 end
end
-- Opens the instrument change with the measuring system the core holds.
-- A value a list cannot show leaves it without a choice, and the change
-- key leaves that value as it is.
function geraetewechsel_zeigen()
  for _, l in ipairs(geraetelisten) do
    local liste = _ENV[l[1]]
    liste.activeitem = geraeteeintrag(l, Fnl_AskParam2Text(l.abfrage, VarAbfrage, 0))
    geraete_gezeigt[l[1]] = liste.activeitem
  end
  geraetewahl_pruefen()
  FInst.visible = true
end
-- The change key hands every list's choice to the core; the core sets the
-- measuring system up from it at the next start.
function geraetewechsel()
  for _, l in ipairs(geraetelisten) do
    local liste = _ENV[l[1]]
    local eintrag = liste.activeitem
    if eintrag >= 1 and not (l.nur_geaendert and eintrag == geraete_gezeigt[l[1]]) then
      Fnl_AskParam2Text(l.abfrage, VarAbfrage, geraetewert(l, eintrag))
    end
  end
  FInst.visible = false
  meldung(NeustartHinweis, FInst.title)
end

-- The temperature settings: the correction on or off, the instrument kind
-- (1 temperature unit, 2 temperature module, 3 data logger; the core
-- answers 4 when correction is on and no instrument answers), its serial
-- port, the cycle time in seconds (6 to 60) and the allowed difference in
-- K (above 0.005), and the temperature unit shown.
function temperatureinstellung_zeigen()
  TempArt.value = 0
  Fnv_TempPar(0, TempArt, TempZyklus, TempDifferenz, TempPort)
  temperatur_anzeigen()
  FSet1.visible = true
end
-- Shows what the core handed out.
function temperatur_anzeigen()
  local art = TempArt.value
  local ein = Fnb_MitTemperaturkorrektur() ~= 0
  RdbnFSet1_61.active = ein
  RdbnFSet1_62.active = not ein
  if art >= 1 and art <= 3 then PopFSet1_Art.activeitem = art end
  local da = art >= 1 and art <= 3
  SttFSet1_Com.text = da and tostring(TempPort.value) or "-"
  SttFSet1_Zustand.text = KeinTemperaturgeraet.value
  SttFSet1_Zustand.visible = art == 4
  EdtFSet1_3.content = ohne_blanks(TempZyklus.value)
  EdtFSet1_4.content = ohne_blanks(TempDifferenz.value)
  local f = Fnl_AskParam2Text(24, VarAbfrage, 0) ~= 0
  RdbnFSet1_51.active = f
  RdbnFSet1_52.active = not f
end
-- Stores the settings: a typed cycle time or difference that cannot be
-- taken gets the message, and the field shows the old value again; then
-- nothing is stored. Without an instrument found the message says so.
function temperatur_speichern()
  local alt_z, alt_d = ohne_blanks(TempZyklus.value), ohne_blanks(TempDifferenz.value)
  local z_text, d_text = ohne_blanks(EdtFSet1_3.content), ohne_blanks(EdtFSet1_4.content)
  local falsch = false
  if z_text ~= alt_z then
    local z = getippte_zahl(z_text)
    if not z or z ~= math.floor(z) or z < 6 or z > 60 then
      EdtFSet1_3.content = alt_z
      falsch = true
    end
  end
  if d_text ~= alt_d then
    local d = getippte_zahl(d_text)
    if not d or d <= 0.005 or d >= 100 then
      EdtFSet1_4.content = alt_d
      falsch = true
    end
  end
  if falsch then
    meldung(FalscherWert, FSet1.title)
    return
  end
  TempArt.value = RdbnFSet1_62.active and 0 or math.max(PopFSet1_Art.activeitem, 1)
  TempZyklus.value = z_text:gsub(",", ".")
  TempDifferenz.value = d_text:gsub(",", ".")
  Fnv_TempPar(2, TempArt, TempZyklus, TempDifferenz, TempPort)
  Fnv_TempPar(1, TempArt, TempZyklus, TempDifferenz, TempPort)
  temperatur_anzeigen()
  if TempArt.value == 4 then
    meldung(KeinTemperaturgeraet, FSet1.title)
    return
  end
  FSet1.visible = false
end

-- The serial channels 1 and 2: the kind of each (channel 1 the list's
-- kinds 1 to 4, channel 2 kinds 5 to 8 of the core's combined list), the
-- line settings of the channel chosen for editing and their texts. The
-- core keeps a working copy until the OK key stores it.
function seriell_anzeigen()
  PopEin6_1.activeitem = SerArt1.value
  PopEin6_2.activeitem = SerArt2.value
  SttEin6_Text1.text = SerText1.value
  SttEin6_Text2.text = SerText2.value
end
-- The four line-setting lists with the variables of their indexes.
local zeilenlisten = { { "PopEin6_Baud", "SerWert1" }, { "PopEin6_Paritaet", "SerWert2" },
                       { "PopEin6_Daten", "SerWert3" }, { "PopEin6_Stopp", "SerWert4" } }
-- The line settings of the channel chosen, into the four lists.
function seriell_kanal()
  SerWert1.value = RdbnEin6_K2.active and 1 or 0
  Fnv_EinstellungenSeriell(5, SerWert1, SerWert2, SerWert3, SerWert4, SerAus, SerText1, SerText2)
  for _, z in ipairs(zeilenlisten) do _ENV[z[1]].activeitem = _ENV[z[2]].value end
end
function seriell_zeigen()
  Fnv_EinstellungenSeriell(0, SerArt1, SerArt2, SerWert1, SerWert2, SerAus, SerText1, SerText2)
  seriell_anzeigen()
  RdbnEin6_K1.active = true
  seriell_kanal()
  FEin6.visible = true
end
-- A kind chosen for channel 1 (k 0) or 2 (k 4); the other channel gives up
-- the same kind.
function seriell_art(liste, k)
  if liste.activeitem < 1 then return end
  SerArt1.value = liste.activeitem + k
  Fnv_EinstellungenSeriell(2, SerArt1, SerArt2, SerWert1, SerWert2, SerAus, SerText1, SerText2)
  seriell_anzeigen()
  seriell_kanal()
end
-- The line settings edited go into the chosen channel's working copy; a
-- temperature instrument or measuring device of kind 3 keeps its fixed
-- settings.
function seriell_zeile()
  for _, z in ipairs(zeilenlisten) do _ENV[z[2]].value = math.max(_ENV[z[1]].activeitem, 1) end
  Fnv_EinstellungenSeriell(6, SerWert1, SerWert2, SerWert3, SerWert4, SerAus, SerText1, SerText2)
  SerArt1.value, SerArt2.value = SerWert1.value, SerWert2.value
  seriell_anzeigen()
  seriell_kanal()
end
function seriell_speichern()
  Fnv_EinstellungenSeriell(1, SerArt1, SerArt2, SerWert1, SerWert2, SerAus, SerText1, SerText2)
  FEin6.visible = false
end

-- The laser interferometer: its name as the core keeps it, opened to find
-- the device, and on OK the name stored (the laser is closed, the next
-- reading starts it anew).
function lasername_zeigen()
  Fnv_SiosLaser(0, 0, Lasername)
  EdtFSet7_Name.content = ohne_blanks(Lasername.value)
  FSet7.visible = true
end
function lasername_speichern()
  local name = ohne_blanks(EdtFSet7_Name.content)
  if name == "" or #name > 23 then
    meldung(FalscherWert, FSet7.title)
    Fnv_SiosLaser(0, 0, Lasername)
    EdtFSet7_Name.content = ohne_blanks(Lasername.value)
    return
  end
  Lasername.value = name
  Fnv_SiosLaser(1, 0, Lasername)
  Fnv_SiosLaser(2, 0, Lasername)
  FSet7.visible = false
end

-- The encoder box: searched on the serial ports; the port found shows.
function encoderbox_suchen()
  Fnv_Dantrel(0, TempArt, TempZyklus, TempDifferenz, EncoderPort)
  SttInst_Encoder.text = EncoderPort.value > 0 and tostring(EncoderPort.value) or "-"
end

-- The service screen: the service password opens its settings (the site
-- folder of the options files, the file dialogs' default file name, the
-- long-path text test and the instrument change); a wrong password gets
-- the message.
function service_zeigen()
  EdtService_Passwort.content = ""
  GboxService.visible = false
  FService.visible = true
end
function service_pruefen()
  VarPasswort.value = EdtService_Passwort.content
  EdtService_Passwort.content = ""
  local richtig = Fnl_PasswordWensk(VarPasswort) == 0
  VarPasswort.value = ""
  if not richtig then
    meldung(FalschesPasswort, FService.title)
    return
  end
  Edit_pfad(0, VarOrdner)
  SttService_Ordner.text = ohne_blanks(VarOrdner.value)
  GboxService.visible = true
end
-- The default file name of the file dialogs (at most 40 characters).
function service_dateiname()
  local name = ohne_blanks(EdtService_Datei.content)
  if #name > 40 then
    meldung(FalscherWert, FService.title)
    return
  end
  VarDateiname.value = name
  Edit_pfad(3, VarDateiname)
end

-- The lists of the measuring system's set-up window with their captions.
einrichtungslisten = { { "Pp_FSet3_Instrument", "Geraet" }, { "Pp_FSet3_ZAchse", "Z-Achse" },
                       { "Pp_FSet3_IndMT", "Induktivtaster" }, { "Pp_FSet3_Unit", "Zaehler" },
                       { "Pp_FSet3_Laenge", "Messlaenge" } }
fensteroeffner.FSet3 = function()
  GNInstCond()
  FSet3.visible = true
end

-- The temperature of the gauge blocks: the core reads a typed temperature
-- and hands back the one it holds (a text it cannot take keeps the held
-- one), shown in degrees Celsius or Fahrenheit as the task is.
local function endmasstemperatur(text)
  VarEndmasstemperatur.value = text .. string.rep(" ", 200 - #text)
  Fnl_AskParam2Text(21, VarEndmasstemperatur, 0)
  return ohne_blanks(VarEndmasstemperatur.value)
end
local function fahrenheit_gezeigt() return Fnl_AskParam2Text(24, VarAbfrage, 0) ~= 0 end
-- The scale temperature typed for the scales X1 and X3 (a text the core
-- cannot take keeps the held one), in the unit shown.
local skalentemperatur = { abfrage = 20 }
local function massstabtemperatur(text)
  return messablauf.abfrage_text(skalentemperatur.abfrage, 0, text)
end
fensteroeffner.FSet5 = function()
  EdtFSet5_1.content = endmasstemperatur("")
  EdtFSet5_M.content = massstabtemperatur("")
  SttFSet5_E.text = fahrenheit_gezeigt() and RdbnFSet1_51.text or RdbnFSet1_52.text
  SttFSet5_ME.text = SttFSet5_E.text
  FSet5.visible = true
end
-- A temperature that is no number or lies outside 1 to 35 degrees Celsius
-- gets the message and the field shows the held one again.
function endmasstemperatur_speichern()
  local falsch = false
  for _, f in ipairs({ { EdtFSet5_1, endmasstemperatur }, { EdtFSet5_M, massstabtemperatur } }) do
    local t = getippte_zahl(f[1].content)
    if t and fahrenheit_gezeigt() then t = (t - 32) * 5 / 9 end
    if not t or t < 1 or t > 35 then
      f[1].content = f[2]("")
      falsch = true
    else
      f[1].content = f[2]((ohne_blanks(f[1].content):gsub(",", ".")))
    end
  end
  if falsch then
    meldung(FalscherWert, FSet5.title)
    return
  end
  FSet5.visible = false
end

-- The resolution of the two counter channels and the channels read: the
-- core's measuring-system group, whose first and fourth value are the
-- scale selections of channels 1 and 2 (1 0.008 mm, 2 0.010 mm, 3 0.002 mm,
-- 4 0.020 mm) and whose third is the channel mode (1 channel 1, 2 channel
-- 2, 3 both). The window opens with what the core holds; OK stores it.
local aufloesungsgruppen = { { "RdbnFSet2_1", "RadioS1", 4 }, { "RdbnFSet2_2", "RadioS4", 4 },
                             { "RdbnFSet2_3", "RadioS3", 3 } }
local function aufloesung_holen()
  Fnv_Radio(0, RadioS1, RadioS2, RadioS3, RadioS4, RadioS5, RadioS6)
end
function aufloesung_zeigen()
  aufloesung_holen()
  for _, g in ipairs(aufloesungsgruppen) do
    local wert = _ENV[g[2]].value
    for k = 1, g[3] do _ENV[g[1] .. k].active = k == wert end
  end
  -- The channels read take the channels' captions where the start
  -- configuration gave them (the serial ports).
  for k = 1, 3 do
    local titel = ohne_blanks(_ENV["SttFSet2_3" .. k].text)
    if titel ~= "" then _ENV["RdbnFSet2_3" .. k].text = titel end
  end
  FSet2.visible = true
end
-- The core takes the group only when a choice differs from what it holds:
-- storing the group also sets the task's measuring-system mode from it.
function aufloesung_speichern()
  aufloesung_holen()
  local geaendert = false
  for _, g in ipairs(aufloesungsgruppen) do
    for k = 1, g[3] do
      local knopf = _ENV[g[1] .. k]
      if knopf.active and knopf.visible and _ENV[g[2]].value ~= k then
        _ENV[g[2]].value = k
        geaendert = true
      end
    end
  end
  if geaendert then Fnv_Radio(1, RadioS1, RadioS2, RadioS3, RadioS4, RadioS5, RadioS6) end
  FSet2.visible = false
end
fensteroeffner.FSet2 = aufloesung_zeigen

-- The windows whose menu items open them with what the core holds.
fensteroeffner.FSet1 = temperatureinstellung_zeigen
fensteroeffner.FEin6 = seriell_zeigen
fensteroeffner.FSet7 = lasername_zeigen
fensteroeffner.FInst = geraetewechsel_zeigen
fensteroeffner.FEin4 = kanaele_zeigen
fensteroeffner.FService = service_zeigen

-- What the temperature, serial-channel, laser and channel screens hand to
-- the core and get back, and their messages (texts of the language).
local function einstellvariablen()
  local o = {}
  variablen_dazu(o, "integer", { "TempArt", "TempPort", "EncoderPort", "SerArt1", "SerArt2", "SerWert1", "SerWert2",
                                 "SerWert3", "SerWert4", "SerAus", "VarSonderfall", "RadioS1", "RadioS2", "RadioS3",
                                 "RadioS4", "RadioS5", "RadioS6" })
  variablen_dazu(o, "string", { "TempZyklus", "TempDifferenz", "SerText1", "SerText2", "Lasername", "FalscherWert",
                                "KeinTemperaturgeraet", "NeustartHinweis", "FalschesPasswort", "VarPasswort",
                                "VarOrdner", "VarDateiname", "VarPfadtest", "VarEndmasstemperatur" })
  return o
end

function einstellfenster()
  return verbinde(einstellvariablen(), {
    fenster("FLoad", 150, 100, 520, 300, verbinde(
      zeilen(10, 10, 200, 260, { { "SttLoad1", "Messlast" }, { "SttLoad2", "Seite 1" }, { "SttLoad3", "Seite 2" },
                                 { "SttLoad4", "Last" }, { "SttLoad5", "Stufe" } }),
      tasten(10, 240, { { "PushLoadOK", "OK", schliesst("FLoad") },
                        { "PushLoadPos", "Laden", function() messmittel.positionsdatei(true) end } }))),
    fenster("FStore_A", 150, 100, 420, 160, tasten(10, 100, {
      { "PushSavePos", "Speichern", function() messmittel.positionsdatei(false) end },
      { "PushStoreA_Ende", "Schliessen", schliesst("FStore_A") } })),
    -- The channels: whether the task runs on-line or off-line, as the core
    -- tells it, and the counter card's channels 1 to 5, each switched on or
    -- off at once.
    fenster("FEin4", 120, 80, 560, 200, verbinde(
      teile(10, 10, 160, 24, 0, 3, {
        { T, "SttEin4_2", "Zustand" },
        { R, "RdbnEin4_1", "Ein", { sensitive = false } }, { R, "RdbnEin4_2", "Aus", { sensitive = false } },
      }),
      { statictext "SttEin4_1" { xleft = 10, ytop = 50, width = 540, height = 24, text = "Kanal" } },
      teile(10, 80, 90, 24, 0, 5, {
        { C, "CbEin4_Kanal1", "1", { on_select = function(self) kanal_schalten(1, self.active) end } },
        { C, "CbEin4_Kanal2", "2", { on_select = function(self) kanal_schalten(2, self.active) end } },
        { C, "CbEin4_Kanal3", "3", { on_select = function(self) kanal_schalten(3, self.active) end } },
        { C, "CbEin4_Kanal4", "4", { on_select = function(self) kanal_schalten(4, self.active) end } },
        { C, "CbEin4_Kanal5", "5", { on_select = function(self) kanal_schalten(5, self.active) end } },
      }),
      -- The language's captions of the device, axes and cards, and its
      -- further state keys, have no value in the window: hidden.
      verborgene_texte({ { "SttEin4_3", "Geraet" }, { "SttEin4_4", "X" }, { "SttEin4_5", "Z" },
                         { "SttEin4_6", "Karte" }, { "SttCard1", "Karte 1" }, { "SttCard2", "Karte 2" },
                         { "SttCard3", "Karte 3" } }),
      teile(10, 10, 160, 24, 0, 1, {
        { R, "RdbnEin4_0", "Kanal", { visible = false } }, { R, "RdbnEin4_3", "Ein", { visible = false } },
        { R, "RdbnEin4_4", "Ein", { visible = false } },
      }),
      tasten(10, 130, { { "PushEin4_OK", "OK", schliesst("FEin4") } }))),
    -- The serial channels: the kind of each, the channel whose line
    -- settings are edited and the four settings.
    fenster("FEin6", 120, 80, 600, 400, verbinde(
      zeilen(10, 10, 260, 200, { { "SttEin6_1", "Einstellungen" } }),
      zeilen(10, 44, 100, 200, { { "SttSeriell1", "COM 1" }, { "SttSeriell2", "COM 2" } }, 32),
      {
        popup "PopEin6_1" { xleft = 120, ytop = 44, width = 200, height = 24, items = seriellarten,
                            on_select = function(self) seriell_art(self, 0) end },
        popup "PopEin6_2" { xleft = 120, ytop = 76, width = 200, height = 24, items = seriellarten,
                            on_select = function(self) seriell_art(self, 4) end },
        statictext "SttEin6_Text1" { xleft = 330, ytop = 44, width = 150, height = 22, text = "" },
        statictext "SttEin6_Text2" { xleft = 330, ytop = 76, width = 150, height = 22, text = "" },
      },
      zeilen(10, 120, 260, 10, { { "SttEin6_6", "Schnittstelle" } }),
      teile(280, 120, 90, 22, 0, 2, {
        { R, "RdbnEin6_K1", "COM 1", { active = true, on_select = function(self) seriell_kanal() end } },
        { R, "RdbnEin6_K2", "COM 2", { on_select = function(self) seriell_kanal() end } } }),
      zeilen(10, 156, 260, 200, { { "SttEin6_7", "Baudrate" }, { "SttEin6_9", "Paritaet" },
                                  { "SttEin6_8", "Datenbits" }, { "SttEin6_10", "Stoppbits" } }, 32),
      {
        popup "PopEin6_Baud" { xleft = 280, ytop = 156, width = 120, height = 24,
                               items = { "2400", "4800", "9600", "19200" }, on_select = function(self) seriell_zeile() end },
        popup "PopEin6_Paritaet" { xleft = 280, ytop = 188, width = 120, height = 24, items = { "N", "O", "E" },
                                   on_select = function(self) seriell_zeile() end },
        popup "PopEin6_Daten" { xleft = 280, ytop = 220, width = 120, height = 24, items = { "7", "8" },
                                on_select = function(self) seriell_zeile() end },
        popup "PopEin6_Stopp" { xleft = 280, ytop = 252, width = 120, height = 24, items = { "1", "2" },
                                on_select = function(self) seriell_zeile() end },
      },
      -- The further ports hold no channel of the core.
      verborgene_texte({ { "SttSeriell3", "COM 3" }, { "SttSeriell4", "COM 4" } }),
      tasten(10, 340, { { "PushEin6_OK", "OK", function(self) seriell_speichern() end },
                        { "PushEin6_Ab", "Abbruch", schliesst("FEin6") } }))),
    -- The measuring system's set-up as the core holds it: the instrument
    -- line, the Z axis and the inductive probe on-line or off-line, the
    -- counter unit and the measuring length. The core takes no choice of
    -- these lists: they show its set-up and are not for choosing; the
    -- instruments key reads them again. Not scaled: positions in raster
    -- units of 10 by 16.
    fenster("FSet3", 150, 100, 520, 320, (function()
      local o = {}
      for k, l in ipairs(einrichtungslisten) do
        o[#o + 1] = statictext ("SttFSet3_" .. k) { xleft = 1, ytop = 2 * k - 1, width = 20, height = 2, text = l[2] }
        o[#o + 1] = popup (l[1]) { xleft = 22, ytop = 2 * k - 1, width = 27, height = 2, sensitive = false }
      end
      o[#o + 1] = pushbutton "PushFSet3_Laden" { xleft = 1, ytop = 12, width = 20, height = 2, text = "Geraete",
                                                 on_select = function(self) GNInstCond() end }
      o[#o + 1] = pushbutton "PushFSet3_OK" { xleft = 1, ytop = 16, width = 12, height = 2, text = "OK",
                                              on_select = schliesst("FSet3") }
      return o
    end)()),
    -- The temperature of the gauge blocks the current point uses (the
    -- setting standard's at the reference point), in the unit shown.
    fenster("FSet5", 150, 100, 560, 200, verbinde(
      zeilen(10, 10, 500, 10, { { "SttFSet5_1", "Endmasse" } }),
      zeilen(10, 50, 300, 100, { { "SttFSet5_2", "Temperatur", edittext, "EdtFSet5_1" } }),
      { statictext "SttFSet5_E" { xleft = 430, ytop = 50, width = 60, height = 22, text = "" } },
      -- The scales' temperature, typed where no instrument reads it.
      zeilen(10, 90, 300, 100, { { "SttFSet5_M", "", edittext, "EdtFSet5_M" } }),
      { statictext "SttFSet5_ME" { xleft = 430, ytop = 90, width = 60, height = 22, text = "" } },
      tasten(10, 140, { { "PushFSet5_OK", "OK", function(self) endmasstemperatur_speichern() end } }))),
    -- The laser interferometer's name, the key that looks for the device
    -- and the keys that store the name or leave it.
    fenster("FSet7", 150, 100, 520, 200, verbinde(
      zeilen(10, 10, 300, 10, { { "SttFSet7_1", "Schnittstelle" } }),
      zeilen(10, 50, 150, 300, { { "SttFSet7_2", "Laser", edittext, "EdtFSet7_Name" } }),
      tasten(10, 140, { { "PushFSet7_OK", "OK", function(self) lasername_speichern() end },
                        { "PushFSet7_Oeffnen", "Oeffnen", function(self) Fnv_SiosLaser(3, 0, Lasername) end },
                        { "PushFSet7_Ab", "Abbruch", schliesst("FSet7") } }))),
    fenster("FSet8", 150, 100, 460, 240, verbinde(
      zeilen(10, 10, 200, 200, { { "SttFSet8_1", "Einheit" }, { "SttFSet8_N", "Nennmass" }, { "SttFSet8_T", "Toleranz" } }),
      teile(10, 100, 120, 24, 0, 2, {
        { R, "RdbnFSet8_mm", "mm", { active = true, on_select = function(self) einheit_setzen(0) end } },
        { R, "RdbnFSet8_in", "inch", { on_select = function(self) einheit_setzen(1) end } } }),
      tasten(10, 180, { { "PushFSet8_OK", "OK", schliesst("FSet8") } }))),
    fenster("FFnstP1", 100, 60, 700, 460, verbinde(
      zeilen(10, 10, 300, 10, {
        { "SttFnstP1_0", "Parameter" }, { "SttFnstP1_1", "" }, { "SttFnstP1_3", "" }, { "SttFnstP1_4", "" },
        { "SttFnstP1_4a", "" }, { "SttFnstP1_4b", "" }, { "SttFnstP1_4c", "" }, { "SttFnstP1_4d", "" },
        { "SttFnstP1_5", "" }, { "SttFnstP1_6", "" },
      }),
      teile(330, 10, 170, 24, 30, 2, {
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
    fenster("W_GggSteigung", 120, 80, 460, 160, verbinde(
      -- The export key has no job of its own: kept for its text, hidden
      -- and never pressed.
      { pushbutton "PushGggExport" { xleft = 10, ytop = 100, width = 120, height = 28, text = "Export",
                                     visible = false, sensitive = false } },
      tasten(140, 100, { { "PushGgg_Ende", "Schliessen", schliesst("W_GggSteigung") } }))),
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
    -- The instrument change: the measuring system's instrument (the row of
    -- the instrument tables), its type, variant, probe interface, stand and
    -- Y reading source; the change key hands them to the core.
    fenster("FInst", 100, 60, 640, 440, verbinde(
      zeilen(10, 10, 220, 300, {
        { "StFInst1", "" }, { "StFInst2", "Messgeraet" }, { "StFInst3", "Typ" }, { "StFInst5", "Auswahl" },
        { "StFInst11", "Tasteranschluss" }, { "StFInst12", "Stativ" }, { "StFInst8", "Y" },
      }, 34),
      {
        popup "PopInst_Modell" { xleft = 240, ytop = 44, width = 300, height = 24, items = geraetemodelle,
                                 on_select = function(self) geraetewahl_pruefen() end },
        popup "PopInst7" { xleft = 240, ytop = 78, width = 300, height = 24, items = geraetetypen },
        popup "PopInst_Variante" { xleft = 240, ytop = 112, width = 300, height = 24,
                                   items = { "1", "2", "3", "4", "5", "6", "7", "8" } },
        popup "PopInst_Taster" { xleft = 240, ytop = 146, width = 300, height = 24,
                                 items = { "-", "Induktivtasterkarte", "IBR-Taster" } },
        popup "PopInst_Stativ" { xleft = 240, ytop = 180, width = 300, height = 24, items = { "-", "1", "2", "3", "4" } },
        popup "PopInst_Y" { xleft = 240, ytop = 214, width = 300, height = 24,
                            items = { "-", "Encoderbox", "IBR Kanal 4", "IBR Kanal 3" } },
        statictext "StFInst6" { xleft = 10, ytop = 248, width = 220, height = 22, text = "Z" },
        popup "PopInst_Z" { xleft = 240, ytop = 248, width = 300, height = 24,
                            items = { "-", "Zaehlerkarte", "Encoderbox", "IBR-Taster" } },
      },
      {
        pushbutton "PushInst_Encoder" { xleft = 10, ytop = 284, width = 220, height = 28, text = "Suchen",
                                        on_select = function(self) encoderbox_suchen() end },
        statictext "SttInst_Encoder" { xleft = 240, ytop = 287, width = 60, height = 22, text = "-" },
        statictext "StFInstZusatz" { xleft = 10, ytop = 320, width = 220, height = 22, text = "" },
        popup "PopInst_Zusatz" { xleft = 240, ytop = 320, width = 300, height = 24, items = { "-", "1", "2", "3", "4" } },
      },
      -- Texts of the language's instrument header that this screen does not show.
      verborgene_texte({ { "StFInst4", "Seriennummer" }, { "StFInst7", "Kalibriert" },
                         { "StFInst9", "Pruefer" }, { "StFInst10", "Datum" } }),
      tasten(10, 380, { { "PushFInst_Wechsel", "Wechseln", function(self) geraetewechsel() end },
                        { "PushFInst_Abbruch", "Abbruch", schliesst("FInst") } }))),
    bedienfenster("FService", "Service", 150, 80, 600, 400, {
      statictext "SttService_1" { xleft = 10, ytop = 10, width = 250, height = 22, text = "" },
      edittext "EdtService_Passwort" { xleft = 270, ytop = 10, width = 180, height = 22, content = "" },
      pushbutton "PushService_Pruefen" { xleft = 460, ytop = 8, width = 120, height = 28, text = "",
                                         on_select = function(self) service_pruefen() end },
      groupbox "GboxService" { xleft = 10, ytop = 50, width = 580, height = 280, title = "", visible = false,
        statictext "SttService_2" { xleft = 10, ytop = 10, width = 250, height = 22, text = "" },
        statictext "SttService_Ordner" { xleft = 10, ytop = 36, width = 560, height = 22, text = "" },
        statictext "SttService_3" { xleft = 10, ytop = 72, width = 250, height = 22, text = "" },
        edittext "EdtService_Datei" { xleft = 270, ytop = 72, width = 170, height = 22, content = "" },
        pushbutton "PushService_Datei" { xleft = 450, ytop = 70, width = 120, height = 28, text = "",
                                         on_select = function(self) service_dateiname() end },
        pushbutton "PushService_Pfadtest" { xleft = 10, ytop = 112, width = 250, height = 28, text = "",
          on_select = function(self)
            Serv_Pfadtest(0, VarPfadtest)
            EdtService_Pfadtest.content = VarPfadtest.value
          end },
        edittext "EdtService_Pfadtest" { xleft = 10, ytop = 148, width = 560, height = 22, content = "" },
        pushbutton "PushService_Geraet" { xleft = 10, ytop = 190, width = 250, height = 28, text = "",
          on_select = function(self)
            FService.visible = false
            geraetewechsel_zeigen()
          end },
      },
      pushbutton "PushService_Ende" { xleft = 10, ytop = 350, width = 120, height = 28, text = "",
                                      on_select = schliesst("FService") },
    }),
  })
end

-- The settings windows the start configuration arranges per instrument type.
-- FSet1, the temperature settings: the correction, the instrument with its
-- port, the cycle time and allowed difference, the temperature unit.
function bildschirm.FSet1()
  return bedienfenster("FSet1", "FSet1", 50, 50, 600, 420, {
    statictext "SttFSet1_7" { xleft = 10, ytop = 10, width = 300, height = 22, text = "" },
    groupbox "GboxFSet1" { xleft = 10, ytop = 40, width = 580, height = 44, title = "",
      statictext "SttFSet1_6" { xleft = 10, ytop = 12, width = 250, height = 22, text = "" },
      radiobutton "RdbnFSet1_61" { xleft = 270, ytop = 12, width = 140, height = 22, text = "" },
      radiobutton "RdbnFSet1_62" { xleft = 420, ytop = 12, width = 140, height = 22, text = "", active = true },
    },
    groupbox "GboxFSet1_3" { xleft = 10, ytop = 92, width = 580, height = 104, title = "",
      statictext "SttFSet1_Art" { xleft = 10, ytop = 12, width = 250, height = 22, text = "" },
      popup "PopFSet1_Art" { xleft = 270, ytop = 12, width = 290, height = 24,
                             items = { "Temperaturgeraet", "Temperaturmodul", "Datenlogger" } },
      statictext "SttFSet1_Port" { xleft = 10, ytop = 44, width = 250, height = 22, text = "" },
      statictext "SttFSet1_Com" { xleft = 270, ytop = 44, width = 60, height = 22, text = "-" },
      statictext "SttFSet1_Zustand" { xleft = 10, ytop = 72, width = 550, height = 22, text = "", visible = false },
    },
    groupbox "GboxFSet1_4" { xleft = 10, ytop = 204, width = 580, height = 76, title = "",
      statictext "SttFSet1_4" { xleft = 10, ytop = 12, width = 250, height = 22, text = "" },
      edittext "EdtFSet1_3" { xleft = 270, ytop = 12, width = 80, height = 22, content = "" },
      statictext "SttFSet1_9" { xleft = 360, ytop = 12, width = 30, height = 22, text = "s" },
      statictext "SttFSet1_Diff" { xleft = 10, ytop = 44, width = 250, height = 22, text = "" },
      edittext "EdtFSet1_4" { xleft = 270, ytop = 44, width = 80, height = 22, content = "" },
      statictext "SttFSet1_DiffE" { xleft = 360, ytop = 44, width = 30, height = 22, text = "K" },
    },
    groupbox "GboxFSet1_6" { xleft = 10, ytop = 288, width = 580, height = 44, title = "",
      statictext "SttFSet1_3" { xleft = 10, ytop = 12, width = 250, height = 22, text = "" },
      radiobutton "RdbnFSet1_52" { xleft = 270, ytop = 12, width = 80, height = 22, text = "C", active = true,
                                   on_select = function(self) Fnv_SetParam(36, 1) end },
      radiobutton "RdbnFSet1_51" { xleft = 360, ytop = 12, width = 80, height = 22, text = "F",
                                   on_select = function(self) Fnv_SetParam(36, 2) end },
    },
    -- Texts the start configuration hides with the groups above on some
    -- instrument types; this screen has no value of their own to show.
    table.unpack(verbinde(
      verborgene_texte({ { "SttFSet1_5", "" }, { "SttFSet1_8", "" }, { "SttFSet1_N", "" }, { "SttFSet1_1", "" },
                         { "SttFSet1_2", "" }, { "SttFSet1_71", "" }, { "RdbnFSet1_11", "" }, { "RdbnFSet1_12", "" },
                         { "RdbnFSet1_21", "" }, { "RdbnFSet1_22", "" }, { "RdbnFSet1_31", "" }, { "RdbnFSet1_32", "" },
                         { "RdbnFSet1_71", "" }, { "RdbnFSet1_72", "" } }),
      tasten(10, 360, { { "PushFSet1_OK", "OK", function(self) temperatur_speichern() end },
                        { "PushFSet1_Ab", "Abbruch", schliesst("FSet1") } }))),
  })
end

function bildschirm.FSet2()
  return window "FSet2" { xleft = 50, ytop = 50, width = 760, height = 300, title = "FSet2", visible = false,
    groupbox "GboxFSet2_1" { xleft = 10, ytop = 10, width = 490, height = 40, title = "",
      table.unpack(teile(5, 12, 110, 22, 0, 4, {
      { R, "RdbnFSet2_11", "0.008", { active = true } }, { R, "RdbnFSet2_12", "0.010" }, { R, "RdbnFSet2_13", "" },
      { R, "RdbnFSet2_14", "" } })) },
    groupbox "GboxFSet2_2" { xleft = 10, ytop = 60, width = 490, height = 40, title = "",
      table.unpack(teile(5, 12, 110, 22, 0, 4, {
      { R, "RdbnFSet2_21", "0.008", { active = true } }, { R, "RdbnFSet2_22", "0.010" }, { R, "RdbnFSet2_23", "" },
      { R, "RdbnFSet2_24", "" } })) },
    groupbox "GboxFSet2_3" { xleft = 10, ytop = 110, width = 300, height = 40, title = "",
      -- In the box's raster of 8 by 20 (set by the start configuration).
      radiobutton "RdbnFSet2_31" { xleft = 1, ytop = 0, width = 11, height = 1, text = "1", active = true },
      radiobutton "RdbnFSet2_32" { xleft = 13, ytop = 0, width = 11, height = 1, text = "2" },
      radiobutton "RdbnFSet2_33" { xleft = 25, ytop = 0, width = 11, height = 1, text = "1 + 2" },
    },
    statictext "SttFSet2_2" { xleft = 520, ytop = 10, width = 150, height = 20, text = "" },
    statictext "SttFSet2_3" { xleft = 520, ytop = 40, width = 150, height = 20, text = "" },
    statictext "SttFSet2_4" { xleft = 520, ytop = 70, width = 150, height = 20, text = "" },
    statictext "SttFSet2_5" { xleft = 520, ytop = 100, width = 150, height = 20, text = "" },
    statictext "SttFSet2_33" { xleft = 520, ytop = 130, width = 150, height = 20, text = "" },
    pushbutton "PushFSet2_OK" { xleft = 520, ytop = 200, width = 80, height = 24, text = "OK",
                                on_select = function(self) aufloesung_speichern() end },
    table.unpack(zeilen(10, 160, 150, 10, {
      { "SttFSet2_1", "Aufloesung" }, { "SttFSet2_11", "" }, { "SttFSet2_14", "" }, { "SttFSet2_24", "" },
      { "SttFSet2_31", "" }, { "SttFSet2_32", "" } }, 22)),
  }
end

return bausteine.modul("einstellungen.lua", {
  einstellfenster = einstellfenster,
  kanaele_setzen = kanaele_setzen,
  kanaele_zeigen = kanaele_zeigen,
})
