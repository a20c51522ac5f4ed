-- The parameter screens: the measuring parameters FAktpar (the method and
-- its list) and the measuring-parameter screen FMessbed with the instrument
-- and load objects and the set-up check.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, getippte_zahl, meldungen, ohne_blanks, schliesst, tasten, teile, verbinde, zeigt,
    zeilen = bausteine.bedienfenster, bausteine.bildschirm, bausteine.getippte_zahl, bausteine.meldungen,
    bausteine.ohne_blanks, bausteine.schliesst, bausteine.tasten, bausteine.teile, bausteine.verbinde,
    bausteine.zeigt, bausteine.zeilen
local konfiguration = bausteine.modul("konfiguration.lua")
-- The functions other screens call, handed out in the table this file returns.
local meldungen_zeigen, messbed_pruefen, parameterzeilen_erneuern, verfahren_waehlen

-- The functions and tables of this file that no other screen uses.
local drahtverfahren, verfahrensnamen
local grenzart_zeigen, feldfenster, listenknopf, parametersatz_speichern, parametersatz_laden, kegel_oeffnen
local kegel_zeigen
-- The taper angle as the taper window last showed it, which the core keeps
-- when it refuses a typed one.
local kegelwinkel_gehalten

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- The rules of FMessbed that other rules of this file call: the point
-- count and readings shown as the core holds them, and the typed fields
-- handed to the core (the window's builder makes them, as they keep its
-- typed state), and the list row chosen last on the screen.
local punkte_zeigen, messungen_zeigen, parameter_uebernehmen, listenzuletzt
-- The value fields typed since their texts went to the core, by row.
local getippt

-- The measuring methods by name; item k of the method list is method k.
verfahrensnamen = {
  "1 Aussenmass (Lehrdorn, Einstellmass)", "2 Innenmass (Lehrring)", "3 Gewindelehrdorn ueber drei Draehte",
  "4 Gewindelehrring mit zwei Kugeln", "5 Steigung", "6 Anzeige", "7 Kegel", "8 Kegelgewinde",
  "9 Messmittel", "10 Messmittel: Messuhr", "11 Messmittel: Feinzeiger",
  "12 Zahnrad und Keilwelle ueber Kugeln oder Rollen", "13 Rachenlehre", "14 Endmasssatz, Pruefstifte",
  "15 Innenmass mit Messkraft", "16 Kegelgewinde mit Taster", "17 Zweite Achse", "18 Anzeige ohne Auswertung",
  "19 Abstand zur Ebene",
}

-- The methods of the thread measured over wires, items 1 to 7 of Pop_EmMv;
-- the language sets their texts.
drahtverfahren = {
  "Verfahren1 - T", "Verfahren2 - ISO, 3 Draehte", "Verfahren2 - ISO, 2 Draehte", "Verfahren2 - ISO, 1 Draht",
  "Verfahren3 - ISO, 3 Draehte", "Verfahren3 - ISO, 2 Draehte", "Verfahren3 - ISO, 1 Draht",
}

-- A method chosen by its number: the core says which method applies and
-- its sub-method, the rows are built, the list shows the method that
-- applies, and the number of points is shown.
function verfahren_waehlen(v)
  -- The rows are built afresh from the core: a mark of a field typed
  -- before would hand the new row's shown text back as typed.
  getippt = {}
  VarVerfahren.value = v
  ISMeasCond(VarVerfahren)
  VarUnterverfahren.value = RdbnMb_Model.userdata
  GNMeasCond2()
  if VarVerfahren.value >= 1 and VarVerfahren.value <= #verfahrensnamen then
    PopVerfahren.activeitem = VarVerfahren.value
  end
  punkte_zeigen()
  grenzart_zeigen()
end

-- The limit code the core holds, and the taper key for the taper methods.
function grenzart_zeigen()
  local mv = Fnl_AskMessverfahren(Toleranzart)
  local code = Toleranzart.value
  PopMb_Grenzart.activeitem = (code >= 0 and code <= 4) and code + 1 or 0
  PushMb_Kegel.visible = mv == 7 or mv == 8 or mv == 16
end

-- The set-up check: its error text on the screen and, on failure, in the
-- message box. True when the set-up is sound.
function messbed_pruefen()
  local e = Fnl_CheckMessbed(VarHardware)
  if e == 0 then
    SttMessbedFehler.text = ""
    return true
  end
  VarMessbedText.value = string.rep(" ", 160)
  Fdv_FehlerTextMessbed(e, VarMessbedText)
  SttMessbedFehler.text = VarMessbedText.value
  Messagebox1.text = VarMessbedText.value
  Messagebox1.title = FMessbed.title
  Messagebox1:show()
  return false
end

-- The refused entries of a screen, one a line, in one message box.
function meldungen_zeigen(meldungen, titel)
  if #meldungen == 0 then return end
  Messagebox1.text = table.concat(meldungen, "\n")
  Messagebox1.title = titel
  Messagebox1:show()
end

-- The dialog's variables that only these screens use; the dialog declares
-- them with the windows.
local function variablen()
  return {
    variable "Instrument" { type = "integer", value = 0 },
    variable "VarFeldtext" { type = "string", value = "" },
    variable "VarHardware" { type = "integer", value = 0 },
    -- The error text of the set-up check is copied into this variable's
    -- text: its start value keeps room for the longest text.
    variable "VarMessbedText" { type = "string", value = string.rep(" ", 160) },
    variable "Rasterkonstante" { type = "integer", value = 0 },
    variable "VarInstrumentwahl" { type = "integer", value = 0 },
    variable "VarGuetewahl" { type = "integer", value = 1 },
    variable "VarSeite1" { type = "integer", value = 0 },
    variable "VarSeite2" { type = "integer", value = 0 },
    variable "VarStufe1" { type = "integer", value = 1 },
    variable "VarStufe2" { type = "integer", value = 1 },
    variable "VarLasttext" { type = "string", value = "" },
    variable "VarVorgabetext" { type = "string", value = "" },
    variable "VarPunkte" { type = "string", value = "" },
    variable "VarZweitpunkte" { type = "string", value = "" },
    variable "VarKennung" { type = "string", value = "" },
    variable "VarBediener" { type = "string", value = "" },
    variable "VarVerfahrenstext" { type = "string", value = "" },
    variable "VarKegelart" { type = "integer", value = 1 },
    variable "VarKegelZ" { type = "string", value = "" },
    variable "VarKegelN" { type = "string", value = "" },
    variable "VarKegelW" { type = "string", value = "" },
  }
end

function bildschirm.FAktpar()
  return bedienfenster("FAktpar", "Messparameter", 100, 100, 600, 400, verbinde(
    zeilen(10, 10, 200, 360, { { "SttMessverfahren", "Messverfahren" } }),
    { popup "Pop_EmMv" { xleft = 220, ytop = 10, width = 360, height = 22, items = drahtverfahren } },
    { listbox "LstbAuswahl" { xleft = 10, ytop = 50, width = 570, height = 280 } },
    tasten(10, 340, { { "PushAktpar_Messbed", "Parameter", zeigt("FMessbed") },
                      { "PushAktpar_Ende", "Schliessen", schliesst("FAktpar") } })))
end

-- The readings per point of the sizes and threads.
local messungen = { abfrage = 32 }

-- Typed value fields wait for the next key of the screen: each field
-- notes that it was typed, and every key of the screen (and the task
-- start) first hands all typed fields to the core in row order, so that
-- whichever key follows, the screen shows what the core holds.
getippt = {}
local punkte_getippt = false
local messungen_getippt = false

-- An entry chosen in a row's list goes to the core with the row's
-- position (its line in the raster); the core's answer says whether the
-- field texts (0) or the rows (1, 2) are built again.
local function listenwahl(self)
  if Rasterkonstante.value <= 0 then return end
  parameter_uebernehmen()
  local r = Fnl_AuswahlListboxElement(self.activeitem, self.ytop // Rasterkonstante.value)
  -- The set actions measure and report the open set by the set kind
  -- chosen; gauge blocks by five points when that switch is on.
  if VarVerfahren.value == 14 then
    GNEditPosSet(13, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
    Fnl_AskParam2Text(94, VarAbfrage, 0)
  end
  if r == 0 then GNMeasCond(0, 0) elseif r > 0 then GNMeasCond(VarVerfahren.value, VarUnterverfahren.value) end
end
-- The answer of a copying query code, with room for its longest text.
local function abfrage(code, par)
  VarAbfrage.value = string.rep(" ", 200)
  local r = Fnl_AskParam2Text(code, VarAbfrage, par)
  return r, ohne_blanks(VarAbfrage.value)
end
-- The task's number of points (the preset of the point counts) as the
-- core holds it.
function punkte_zeigen()
  VarVorgabetext.value = ""
  Fnl_Voreinstellungen(0, VarVorgabetext, VarPunkte, VarZweitpunkte)
  EdtMb_Punkte.content = (VarPunkte.value:gsub("^%s+", ""))
  punkte_getippt = false
  messungen_zeigen()
end
-- The readings per point of the sizes and threads as the core holds
-- them ("-1" asks without changing); the instrument methods keep
-- theirs on their own screen, and the field goes.
function messungen_zeigen()
  VarAbfrage.value = "-1" .. string.rep(" ", 198)
  local n = Fnl_AskParam2Text(messungen.abfrage, VarAbfrage, 0)
  EdtMb_Messungen.content = ohne_blanks(VarAbfrage.value)
  EdtMb_Messungen.visible = n ~= 0
  SttMb_Messungen.visible = n ~= 0
  messungen_getippt = false
end
-- A typed number of readings (1 to 16) goes to the core; any other
-- text is told and the held number shown.
local function messungen_uebernehmen(meldungen)
  if not messungen_getippt then return end
  local text = ohne_blanks(EdtMb_Messungen.content)
  local n = getippte_zahl(text)
  if n and n == math.floor(n) and n >= 1 and n <= 16 then
    VarAbfrage.value = tostring(math.floor(n)) .. string.rep(" ", 198)
    Fnl_AskParam2Text(messungen.abfrage, VarAbfrage, 0)
  else
    meldungen[#meldungen + 1] = SttMb_Messungen.text .. ": \"" .. text .. "\" (1 ... 16)"
  end
  messungen_zeigen()
end
-- A typed number of points goes to the core with the second count the
-- core holds; a refused number is told and the held one shown.
local function punkte_uebernehmen(meldungen)
  if not punkte_getippt then return end
  local text = EdtMb_Punkte.content
  VarVorgabetext.value = ""
  Fnl_Voreinstellungen(0, VarVorgabetext, VarPunkte, VarZweitpunkte)
  VarPunkte.value = text
  if Fnl_Voreinstellungen(1, VarVorgabetext, VarPunkte, VarZweitpunkte) ~= 0 then
    meldungen[#meldungen + 1] = SttMb_Punkte.text .. ": \"" .. text .. "\" (1 ... 20)"
  end
  punkte_zeigen()
end
-- Hands every typed field to the core: first the field codes of the
-- rows typed (an earlier field may rebuild the rows), then each text
-- through the row that now holds its code (codes from 20 by
-- themselves); then the rows show what the core holds. A text the core
-- refuses (no number, or outside the field's range) is told in one
-- message. The gauge identifier and the operator go to the text-change
-- log. True when nothing was refused.
function parameter_uebernehmen()
  local offen = {}
  for k = 1, 14 do
    local f = _ENV["EdtMb_" .. k]
    if getippt[k] and f.visible then
      local zeile = _ENV["SttMb_" .. (f.userdata + 1)]
      offen[#offen + 1] = { code = Fnl_AskParam2Text(30, VarAbfrage, f.userdata), text = f.content,
                            name = zeile and zeile.text:gsub("%s+$", "") or "" }
    end
  end
  getippt = {}
  local meldungen, neu = {}, false
  for _, e in ipairs(offen) do
    local index = e.code
    if e.code < 20 then
      index = -1
      for p = 0, 19 do
        if Fnl_AskParam2Text(30, VarAbfrage, p) == e.code then
          index = p
          break
        end
      end
    end
    if index >= 0 then
      VarFeldtext.value = e.text
      local r = Fnl_MessparEditfeld(index, VarFeldtext)
      local abgelehnt = Fni_EingabeAbgelehnt()
      if abgelehnt == 1 then
        meldungen[#meldungen + 1] = e.name .. ": \"" .. e.text .. "\" ?"
      elseif abgelehnt == 2 then
        meldungen[#meldungen + 1] = e.name .. ": \"" .. e.text .. "\" <> " .. VarFeldtext.value:gsub("^%s+", "")
      end
      if r == 1 then neu = true end
      SttMbAntwort.text = tostring(r)
    end
  end
  if #offen > 0 then
    if neu then GNMeasCond(VarVerfahren.value, VarUnterverfahren.value) else GNMeasCond(0, 0) end
    local _, kennung = abfrage(98, 0)
    local _, bediener = abfrage(37, 0)
    VarKennung.value, VarBediener.value, VarVerfahrenstext.value = kennung, bediener, verfahrensnamen[VarVerfahren.value] or ""
    Fnl_AskParam3Text(1, VarKennung, VarBediener, VarVerfahrenstext)
  end
  -- The readings first: showing the points shows the held readings
  -- again, which would drop a number typed beside them.
  messungen_uebernehmen(meldungen)
  punkte_uebernehmen(meldungen)
  meldungen_zeigen(meldungen, FMessbed.title)
  return #meldungen == 0
end
-- A sub-method chosen: the typed fields first, then the rows of the
-- method with it.
local function unterverfahren(uv)
  return function(self)
    parameter_uebernehmen()
    VarUnterverfahren.value = uv
    GNMeasCond(VarVerfahren.value, uv)
  end
end
-- A special option chosen: the first pair chooses the inner measurement
-- of methods 7 and 12 or, for the other methods, the setting standard;
-- the second pair chooses the setting standard. The core keeps it and
-- lays out the rows with it. A pair with one key shown is fixed by the
-- method and asks nothing.
local sonderwahl = { befehl = 40 }
local function sonderoption(paar, ein)
  return function(self)
    local anderer = _ENV["RdbnMeasMode" .. (paar == 1 and (ein and 4 or 5) or (ein and 6 or 7))]
    if not anderer.visible then return end
    parameter_uebernehmen()
    Fnv_SetParam(sonderwahl.befehl, (paar == 1 and 0 or 2) + (ein and 1 or 0))
    GNMeasCond(VarVerfahren.value, VarUnterverfahren.value)
  end
end

-- The group box of the rows of the screen, in its frame.
local function zeilenbox()
  -- The rows stand in the box's raster (8 across, 1 down, set by the
  -- start configuration, which scales it with the screen as the box
  -- stands in a frame): captions from 1, fields from 31, units from 58,
  -- keys from 71 (a row has a value key or a list key, never both).
  local box = { xleft = 3, ytop = 3, width = 620, height = 550, title = "", xraster = 8, yraster = 1,
    statictext "SttMb_0" { xleft = 1, ytop = 0, width = 70, height = 20, text = "" } }
  for k = 1, 20 do
    box[#box + 1] = statictext ("SttMb_" .. k) { xleft = 1, ytop = 0, width = 30, height = 20, text = "",
                                                 visible = false }
  end
  for k = 1, 14 do
    box[#box + 1] = edittext ("EdtMb_" .. k) { xleft = 31, ytop = 0, width = 35, height = 20, content = "",
      visible = false, on_change = function(self) getippt[k] = true end }
    box[#box + 1] = pushbutton ("PushEd" .. k) { xleft = 71, ytop = 0, width = 4, height = 20, text = "...",
                                                 visible = false, on_select = function(self) feldfenster(k) end }
  end
  for k = 1, 8 do
    box[#box + 1] = popup ("PopbMb" .. k) { xleft = 31, ytop = 0, width = 35, height = 20, visible = false,
      on_select = function(self)
        listenzuletzt = k
        listenwahl(self)
      end }
  end
  for k = 1, 7 do
    box[#box + 1] = pushbutton ("PushMb" .. k) { xleft = 71, ytop = 0, width = 4, height = 20, text = "C",
                                                 visible = false, on_select = function(self) listenknopf(k) end }
  end
  for k = 1, 4 do
    box[#box + 1] = groupbox ("GboxMbed1" .. k) { xleft = 31, ytop = 0, width = 35, height = 30, title = "",
                                                  visible = false,
      statictext ("SttGeraMb_1" .. k) { xleft = 5, ytop = 5, width = 200, height = 20, text = "" } }
  end
  for k = 1, 16 do
    box[#box + 1] = statictext ("SttMbm_" .. k) { xleft = 58, ytop = 0, width = 12, height = 20, text = "",
                                                  visible = false }
  end
  return groupbox "GboxMbedRahmen" { xleft = 10, ytop = 40, width = 626, height = 556, title = "",
                                     groupbox "GboxMbed1" (box) }
end

-- The group box of the sub-methods.
local function unterverfahrensbox()
  return groupbox "GboxMeasMode" { xleft = 650, ytop = 40, width = 260, height = 100, title = "",
    -- A sub-method chosen lays out the rows of the method with it.
    radiobutton "RdbnMeasMode1" { xleft = 5, ytop = 10, width = 240, height = 24, text = "1", active = true,
      on_select = unterverfahren(0) },
    radiobutton "RdbnMeasMode2" { xleft = 5, ytop = 40, width = 240, height = 24, text = "2",
      on_select = unterverfahren(1) },
    radiobutton "RdbnMeasMode3" { xleft = 5, ytop = 70, width = 240, height = 24, text = "3",
      on_select = unterverfahren(2) },
  }
end

-- The group box of the special options of pair `paar` (1 or 2), hidden
-- until the core lays out a method that offers them.
local function sonderoptionsbox(paar)
  return groupbox ("Gbox_Mb" .. (paar + 1)) { xleft = 650, ytop = 60 + 85 * paar, width = 260, height = 80,
                                             title = "", visible = false,
    radiobutton ("RdbnMeasMode" .. (2 * paar + 2)) { xleft = 5, ytop = 10, width = 240, height = 24, text = "",
      on_select = sonderoption(paar, false) },
    radiobutton ("RdbnMeasMode" .. (2 * paar + 3)) { xleft = 5, ytop = 40, width = 240, height = 24, text = "",
      on_select = sonderoption(paar, true) },
  }
end

-- The group box of the instrument kind and type with the designation, and
-- the grades of a gauge-block list.
local function geraetebox()
  return groupbox "GboxMbGeraete" { xleft = 650, ytop = 396, width = 270, height = 182, title = "",
    pushbutton "PushInstLaden" { xleft = 5, ytop = 30, width = 100, height = 22, text = "Instrument",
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
  }
end

-- The group box of the measuring loads of the two sides: which side, which
-- step.
local function lastbox()
  return groupbox "GboxMbLast" { xleft = 10, ytop = 665, width = 634, height = 30, title = "",
    groupbox "GboxFLoad_1" { xleft = 0, ytop = 0, width = 164, height = 30, title = "",
      radiobutton "RdbnFLoad_11" { xleft = 2, ytop = 4, width = 78, height = 22, text = "1", active = true },
      radiobutton "RdbnFLoad_12" { xleft = 82, ytop = 4, width = 78, height = 22, text = "2" },
    },
    popup "PopFLoad_1" { xleft = 168, ytop = 4, width = 72, height = 22,
      items = { "0 N", "100 N", "200 N", "300 N", "400 N", "500 N", "600 N" } },
    groupbox "GboxFLoad_2" { xleft = 244, ytop = 0, width = 164, height = 30, title = "",
      radiobutton "RdbnFLoad_21" { xleft = 2, ytop = 4, width = 78, height = 22, text = "1", active = true },
      radiobutton "RdbnFLoad_22" { xleft = 82, ytop = 4, width = 78, height = 22, text = "2" },
    },
    popup "PopFLoad_2" { xleft = 412, ytop = 4, width = 72, height = 22,
      items = { "0 N", "100 N", "200 N", "300 N", "400 N", "500 N", "600 N" } },
    pushbutton "PushFLoad_OK" { xleft = 488, ytop = 4, width = 40, height = 22, text = "OK",
      on_select = function(self)
        VarSeite1.value = RdbnFLoad_12.active and 1 or 0
        VarSeite2.value = RdbnFLoad_22.active and 1 or 0
        VarStufe1.value = PopFLoad_1.activeitem
        VarStufe2.value = PopFLoad_2.activeitem
        ISLmmLoad(1, VarSeite1, VarSeite2, VarStufe1, VarStufe2, VarLasttext)
        SttFLoad_Text.text = VarLasttext.value
      end },
    pushbutton "PushFLoad_Holen" { xleft = 532, ytop = 4, width = 30, height = 22, text = "<",
      on_select = function(self)
        ISLmmLoad(0, VarSeite1, VarSeite2, VarStufe1, VarStufe2, VarLasttext)
        PopFLoad_1.activeitem = VarStufe1.value <= 7 and VarStufe1.value or 0
        PopFLoad_2.activeitem = VarStufe2.value <= 7 and VarStufe2.value or 0
      end },
    statictext "SttFLoad_Text" { xleft = 566, ytop = 4, width = 64, height = 22, text = "" },
  }
end

function bildschirm.FMessbed()
  local kinder = {
    zeilenbox(),
    unterverfahrensbox(),
    radiobutton "RdbnMb_Model" { xleft = 650, ytop = 10, width = 10, height = 10, text = "", visible = false },
    sonderoptionsbox(1),
    sonderoptionsbox(2),
    popup "Pop_spann" { xleft = 650, ytop = 340, width = 260, height = 24, visible = false },
    -- The configured measuring forces: the force chosen becomes the
    -- task's measuring force, which the rows then show.
    popup "Pop_C12_0" { xleft = 650, ytop = 368, width = 260, height = 24,
      on_select = function(self)
        if self.activeitem < 1 then return end
        parameter_uebernehmen()
        Fnl_AskParam2Text(166, VarAbfrage, self.activeitem)
        GNMeasCond(0, 0)
      end },
    geraetebox(),
    lastbox(),
    canvas "CvAuswahlMV" { xleft = 10, ytop = 600, width = 440, height = 60, canvasfunc = "CF_AuswahlMV" },
    -- The method by its name; the list's item k is method k.
    statictext "SttVerfahren" { xleft = 10, ytop = 5, width = 150, height = 24, text = "Messverfahren" },
    popup "PopVerfahren" { xleft = 165, ytop = 5, width = 475, height = 24, items = verfahrensnamen,
      on_select = function(self) verfahren_waehlen(self.activeitem) end },
    pushbutton "PushMbFeld" { xleft = 767, ytop = 5, width = 110, height = 28, text = "Uebernehmen",
      on_select = function(self) parameter_uebernehmen() end },
    statictext "SttMbAntwort" { xleft = 880, ytop = 5, width = 25, height = 24, text = "" },
    -- The task's number of points.
    statictext "SttMb_Punkte" { xleft = 650, ytop = 5, width = 60, height = 24, text = "Punkte" },
    edittext "EdtMb_Punkte" { xleft = 712, ytop = 5, width = 50, height = 24, content = "",
      on_change = function(self) punkte_getippt = true end },
    -- The readings per point.
    statictext "SttMb_Messungen" { xleft = 460, ytop = 604, width = 110, height = 24, text = "Messungen" },
    edittext "EdtMb_Messungen" { xleft = 574, ytop = 604, width = 60, height = 24, content = "",
      on_change = function(self) messungen_getippt = true end },
    pushbutton "PushMessbedPruefen" { xleft = 650, ytop = 680, width = 160, height = 28, text = "Pruefen",
      on_select = function(self)
        parameter_uebernehmen()
        messbed_pruefen()
      end },
    statictext "SttMessbedFehler" { xleft = 650, ytop = 710, width = 270, height = 24, text = "" },
    -- How the tolerance is given (item k is limit code k - 1): the typed
    -- fields first, then the rows of the method with the code the core
    -- now holds.
    statictext "SttMb_Grenzart" { xleft = 10, ytop = 702, width = 165, height = 24, text = "Toleranzangabe" },
    popup "PopMb_Grenzart" { xleft = 180, ytop = 702, width = 256, height = 24,
      items = { "Nennmass", "Nennmass mit Abmassen", "Oberes Grenzmass", "Unteres Grenzmass", "Beide Grenzmasse" },
      on_select = function(self)
        if self.activeitem < 1 then return end
        parameter_uebernehmen()
        Fnv_SetzeBegrenzung(self.activeitem - 1)
        GNMeasCond(VarVerfahren.value, VarUnterverfahren.value)
        grenzart_zeigen()
      end },
    -- The taper definition of the taper methods.
    pushbutton "PushMb_Kegel" { xleft = 440, ytop = 700, width = 190, height = 28, text = "Kegelangabe ...",
      visible = false, on_select = function(self)
        parameter_uebernehmen()
        kegel_oeffnen()
      end },
  }
  return bedienfenster("FMessbed", "Messbedingungen", 50, 20, 920, 740, verbinde(kinder,
    zeilen(650, 315, 260, 10, { { "SttMb_Spann1", "" } }),
    teile(650, 582, 125, 28, 32, 2, {
      { P, "PushMb_mminch", "mm / inch", { on_select = function(self)
        -- The display unit changes; the fields show the core's values in it.
        parameter_uebernehmen()
        Fnv_SetParam(38, 1 - Fnl_AskParam2Text(8, VarAbfrage, 0))
        GNMeasCond(VarVerfahren.value, VarUnterverfahren.value)
      end } },
      { P, "PushMb_dbspeichern", "Speichern", { on_select = function(self) parametersatz_speichern() end } },
      { P, "PushMb_dbladen", "Laden ...", { on_select = function(self) parametersatz_laden() end } },
      -- Continue: the typed fields and the set-up check; a sound set-up
      -- closes the screen.
      { P, "PushModel_Mb_W", "Weiter", { on_select = function(self)
        if parameter_uebernehmen() and messbed_pruefen() then FMessbed.visible = false end
      end } },
      { P, "PushModel_OK", "OK", { on_select = function(self)
        parameter_uebernehmen()
        FMessbed.visible = false
      end } },
      -- The configuration of the list chosen last (else of the first
      -- list that offers one), as that row's own key opens it.
      { P, "PushEd_C", "C", { on_select = function(self)
        local k = listenzuletzt
        if not (k and _ENV["PushMb" .. k].visible) then
          k = nil
          for n = 1, 7 do
            if not k and _ENV["PushMb" .. n].visible and _ENV["PushMb" .. n].text ~= "?" then k = n end
          end
        end
        if k then listenknopf(k) end
      end } },
    })))
end

-- The key beside a row's value field: the typed fields go to the core
-- first; then the core's window of the row (the taper angle with the
-- limits and the taper reference, or the gear and helix angle) shows its
-- texts under the row's label. A row without such a window shows its value
-- as the core holds it.
function feldfenster(k)
  parameter_uebernehmen()
  local feld = _ENV["EdtMb_" .. k]
  local position = feld.userdata
  local zeile = _ENV["SttMb_" .. (position + 1)]
  local texte = { VarFenster1, VarFenster2, VarFenster3, VarFenster4 }
  for _, v in ipairs(texte) do v.value = "" end
  local art = Fnl_MessbedFensterOn(position, VarFenster1, VarFenster2, VarFenster3, VarFenster4)
  local zeilen = {}
  if art > 0 then
    for _, v in ipairs(texte) do
      local t = ohne_blanks(v.value)
      if t ~= "" then zeilen[#zeilen + 1] = t end
    end
  end
  if #zeilen == 0 then zeilen[1] = (feld.content:gsub("^%s+", "")) end
  Messagebox1.text = (zeile and zeile.text:gsub("%s+$", "") or "") .. "\n" .. table.concat(zeilen, "\n")
  Messagebox1.title = FMessbed.title
  Messagebox1:show()
end

-- After a configuration table was stored: the open parameter screen
-- builds its rows again, so that its lists offer the stored entries.
function parameterzeilen_erneuern()
  if not FMessbed.visible or VarVerfahren.value < 1 then return end
  GNMeasCond(VarVerfahren.value, VarUnterverfahren.value)
  GNMeasCond2()
end

-- The configuration screen of the entries a row's list offers, by the
-- row's field code: measuring forces, setting standards, wire series,
-- ball sets, rollers, gear balls, reference sets, T-probes and accessory
-- kits; the taper ratio opens the taper definition.
local listenkonfiguration = {
  [7] = function() konfiguration.tabelle_oeffnen(FConf7, function() ISPower(0, 1, VarKrafteinheit) end) end,
  [31] = function() kegel_oeffnen() end,
  [13] = function() konfiguration.einstellnormale_zeigen() end,
  [68] = function() konfiguration.einstellnormale_zeigen() end,
  [19] = function() konfiguration.satzliste(0) end, [20] = function() konfiguration.satzliste(0) end,
  [21] = function() konfiguration.satzliste(1) end, [22] = function() konfiguration.satzliste(1) end,
  [23] = function() konfiguration.satzliste(5) end,
  [48] = function() konfiguration.satzliste(3) end, [53] = function() konfiguration.satzliste(3) end,
  [67] = function() konfiguration.satzliste(3) end,
  [84] = function() konfiguration.satzliste(6) end,
  [86] = function() FConf1_T.visible = true end,
  [87] = function() FConf1_T2.visible = true end,
}

-- The key beside a row's list: "C" opens the configuration of the list's
-- entries (the typed fields go to the core first); "?" shows or hides the
-- second choice object, which mirrors the list.
function listenknopf(k)
  if _ENV["PushMb" .. k].text == "?" then
    Pop_spann.visible = not Pop_spann.visible
    return
  end
  if Rasterkonstante.value <= 0 then return end
  parameter_uebernehmen()
  local position = _ENV["PopbMb" .. k].ytop // Rasterkonstante.value
  local oeffnen = listenkonfiguration[Fnl_AskParam2Text(30, VarAbfrage, position)]
  if oeffnen then oeffnen() end
end

-- The parameter record of the gauge stored in a file the operator names,
-- with every typed field taken over first; the file becomes the current
-- record.
function parametersatz_speichern()
  if not parameter_uebernehmen() then return end
  if FileEinAusLesen(FMessbed, 0, Parameterpfad, 0, Parametertitel) == 1 then Fnl_DbDateien(3, Parameterpfad) end
  -- The quality system's task counts as changed; its result file says so.
  Fnb_MesysGeaendert()
end

-- A stored parameter record chosen by the operator and loaded into the
-- core; the screen then shows its values, and the quality system's task
-- counts as changed. A record the core refuses (missing, not whole, or of a
-- method the machine cannot measure) is told by the core and changes
-- nothing.
function parametersatz_laden()
  if FileEinAusLesen(FMessbed, 0, Parameterpfad, 1, Parametertitel) ~= 1 then return end
  local mv = ISVonGage(1, Parameterpfad)
  if mv <= 0 then return end
  verfahren_waehlen(mv)
  Fnb_MesysGeaendert()
end

-- The taper definition, edited on the core's copy: the ratio (numerator and
-- denominator) or the angle in degrees.minutes.seconds. A comma typed in
-- the angle stands for the point; a denominator or an angle of zero, or a
-- number the core does not take, is told and the value kept; the typed
-- texts go to the core with "OK", which stores the definition and shows
-- the rows again.
function kegel_oeffnen()
  Fnv_Kegelwinkel4(0, VarKegelart, VarKegelZ, VarKegelN, VarKegelW)
  kegel_zeigen()
  kegelwinkel_gehalten = EdtKegel_W.content
  VarKegelW.value = kegelwinkel_gehalten
  Fdb_EditFensterLeeren(0, VarKegelW, 0)
  FKegel.visible = true
end

function kegel_zeigen()
  EdtKegel_Z.content = (VarKegelZ.value:gsub("^%s+", ""))
  EdtKegel_N.content = (VarKegelN.value:gsub("^%s+", ""))
  EdtKegel_W.content = (VarKegelW.value:gsub("^%s+", ""))
  kegelwinkel_gehalten = EdtKegel_W.content
  RdbnKegel_V.active = VarKegelart.value == 1
  RdbnKegel_W.active = VarKegelart.value ~= 1
end

-- Makes each comma of the typed angle a point (from the second character
-- on; a leading comma stays and reads as no angle).
local function kegelwinkel_getippt(self)
  local text = self.content
  local pos = text:find(",", 2, true)
  if not pos then return end
  VarKegelW.value = text
  while pos do
    Fdb_EditFensterLeeren(1, VarKegelW, pos)
    pos = VarKegelW.value:find(",", pos + 1, true)
  end
  self.content = VarKegelW.value
end

local function kegel_uebernehmen()
  local meldungen = {}
  local function abgelehnt(zeile, text) meldungen[#meldungen + 1] = zeile.text .. ": \"" .. text .. "\" ?" end
  local z, n, w = EdtKegel_Z.content, EdtKegel_N.content, EdtKegel_W.content
  -- Numerator and denominator are whole numbers; the core takes them in
  -- its range and keeps its own otherwise.
  local function ganzzahl(aktion, text, var, zeile)
    local wert = math.tointeger(tonumber(text))
    if not wert then return abgelehnt(zeile, text) end
    var.value = text
    Fnv_Kegelwinkel4(aktion, VarKegelart, VarKegelZ, VarKegelN, VarKegelW)
    if tonumber(var.value) ~= wert then abgelehnt(zeile, text) end
  end
  ganzzahl(1, z, VarKegelZ, SttKegel_Z)
  if Fdl_TestAufNull(n) == 0 then abgelehnt(SttKegel_N, n) else ganzzahl(2, n, VarKegelN, SttKegel_N) end
  -- The angle only when it was typed: its text is the core's own otherwise.
  VarKegelW.value = w
  if Fdb_EditFensterLeeren(2, VarKegelW, 0) == 1 then
    if Fdl_TestAufNull(w) == 0 then
      abgelehnt(SttKegel_W, w)
    else
      -- The core keeps its angle when it does not take the text.
      local vorher = kegelwinkel_gehalten
      VarKegelW.value = w
      Fnv_Kegelwinkel4(3, VarKegelart, VarKegelZ, VarKegelN, VarKegelW)
      local jetzt = VarKegelW.value:gsub("^%s+", "")
      if jetzt == vorher and w:gsub("^%s+", "") ~= vorher then abgelehnt(SttKegel_W, w) end
    end
  end
  return meldungen
end

function bildschirm.FKegel()
  return bedienfenster("FKegel", "Kegelangabe", 200, 200, 440, 230, {
    groupbox "GboxKegelArt" { xleft = 10, ytop = 10, width = 420, height = 40, title = "",
      radiobutton "RdbnKegel_V" { xleft = 5, ytop = 8, width = 200, height = 24, text = "Verhaeltnis", active = true },
      radiobutton "RdbnKegel_W" { xleft = 210, ytop = 8, width = 200, height = 24, text = "Winkel" },
    },
    statictext "SttKegel_Z" { xleft = 10, ytop = 60, width = 200, height = 24, text = "Zaehler" },
    edittext "EdtKegel_Z" { xleft = 220, ytop = 60, width = 100, height = 24, content = "" },
    statictext "SttKegel_N" { xleft = 10, ytop = 90, width = 200, height = 24, text = "Nenner" },
    edittext "EdtKegel_N" { xleft = 220, ytop = 90, width = 100, height = 24, content = "" },
    statictext "SttKegel_W" { xleft = 10, ytop = 120, width = 200, height = 24, text = "Winkel (Grad.Min.Sek)" },
    edittext "EdtKegel_W" { xleft = 220, ytop = 120, width = 160, height = 24, content = "",
      on_change = kegelwinkel_getippt },
    pushbutton "PushKegel_OK" { xleft = 10, ytop = 180, width = 150, height = 28, text = "OK",
      on_select = function(self)
        local meldungen = kegel_uebernehmen()
        if #meldungen > 0 then
          kegel_zeigen()
          meldungen_zeigen(meldungen, FKegel.title)
          return
        end
        VarKegelart.value = RdbnKegel_W.active and 2 or 1
        Fnv_Kegelwinkel4(4, VarKegelart, VarKegelZ, VarKegelN, VarKegelW)
        FKegel.visible = false
        GNMeasCond(0, 0)
      end },
    pushbutton "PushKegel_Abbruch" { xleft = 170, ytop = 180, width = 150, height = 28, text = "Abbrechen",
      on_select = schliesst("FKegel") },
  })
end

return bausteine.modul("parameter.lua", {
  meldungen_zeigen = meldungen_zeigen,
  messbed_pruefen = messbed_pruefen,
  parameterzeilen_erneuern = parameterzeilen_erneuern,
  verfahren_waehlen = verfahren_waehlen,
  variablen = variablen,
  -- The task start hands the typed fields to the core first.
  parameter_uebernehmen = function() return parameter_uebernehmen() end,
})
