-- Record windows: the record window FRec of the current protocol, the window
-- FRec2 of a loaded record, the header texts, the record contents, the
-- exports to Word, Excel, ZVD and QSYS and the storing windows.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, fenster, fensteroeffner, oeffnet, schliesst, tasten, teile, verbinde,
    zeilen = bausteine.bedienfenster, bausteine.bildschirm, bausteine.fenster, bausteine.fensteroeffner,
    bausteine.oeffnet, bausteine.schliesst, bausteine.tasten, bausteine.teile, bausteine.verbinde,
    bausteine.zeilen
local hauptfenster = bausteine.modul("hauptfenster.lua")
local messablauf = bausteine.modul("messablauf.lua")
local parameter = bausteine.modul("parameter.lua")
-- The functions other screens call, handed out in the table this file returns.
local protokoll_laden, protokollfenster

-- The functions and tables of this file that no other screen uses.
local protokoll_speichern, transfersatz_automatik
local protokollobjekte, geladenes_sichern, transfersatz_laden, kopftexte_laden, office_zeigen
local office, office_schalter, office_datei, vorlage_oeffnen, office_programm, kopfzeile

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- The edit objects of the record window: instrument head, head, body, foot
-- (below the window's menu bar).
function protokollobjekte()
  return groupbox "GboxFRecTexte" { xleft = 10, ytop = 24, width = 580, height = 496, title = "",
    edittext "EdtFRec_SAP" { xleft = 5, ytop = 5, width = 570, height = 40, multiline = true, font = FontProtokoll, maxchars = 800 },
    edittext "EdtFRec_K" { xleft = 5, ytop = 50, width = 570, height = 60, multiline = true, font = FontProtokoll, maxchars = 800 },
    edittext "EdtFRec" { xleft = 5, ytop = 115, width = 570, height = 170, multiline = true, font = FontProtokoll, maxchars = 60000 },
    edittext "EdtFRec_F" { xleft = 5, ytop = 290, width = 570, height = 50, multiline = true, font = FontProtokoll, maxchars = 800 },
    -- The gauge's go/no-go values (the go side's, then the no-go side's),
    -- with the key that exports them.
    statictext "SttNottel" { xleft = 5, ytop = 380, width = 300, height = 22, text = "" },
    pushbutton "PushNottelExport" { xleft = 435, ytop = 376, width = 140, height = 26, text = "",
      on_select = function(self) messablauf.gutaus_export() end },
    edittext "EdtSp_Nottel_Liste" { xleft = 5, ytop = 406, width = 570, height = 84, multiline = true,
                                    maxchars = 10000 },
    -- Open the header texts (the window's foot row stores and prints).
    pushbutton "PushFRecKopftexte" { xleft = 5, ytop = 345, width = 140, height = 26, text = "Kopftexte",
      on_select = function(self)
        kopftexte_laden()
        FKopftexte.visible = true
      end },
  }
end

function bildschirm.FRec()
  return bedienfenster("FRec", "Protokoll", 100, 40, 600, 566, {
    protokollobjekte(),
    table.unpack(verbinde(
      teile(10, 528, 105, 28, 0, 5, {
        { P, "PushRecoAKopf", "Kopf", { on_select = function(self) GNISRecord(0, Kopfdateiname) end } },
        { P, "PushRecoAFuss", "Fuss", { on_select = function(self) GNISRecord(1, Kopfdateiname) end } },
        -- Store the record with its charts at a chosen path, print it.
        { P, "PushRecoASp", "Speichern", { on_select = function(self) protokoll_speichern() end } },
        { P, "PushRecoADru", "Drucken", { on_select = function(self) ISPrintOutRecord(1) end } },
        { P, "PushRecoAZurueck", "Zurueck", { on_select = schliesst("FRec") } },
      }),
      {
        menubar "MBarRec" {
          menu "MDaso4P" { text = "Protokoll",
            menuitem "MDaso4P_1" { text = "Drucken", on_select = function() ISPrintOutRecord(1) end },
            menuitem "MDaso4P_2" { text = "Angaben", on_select = oeffnet("FRecOpt") },
          },
          menu "MDaso5P" { text = "Sprache",
            menuitem "MDaso5P_1" { text = "Deutsch", on_select = function() hauptfenster.sprache(1) end },
            menuitem "MDaso5P_2" { text = "English", on_select = function() hauptfenster.sprache(2) end },
          },
        },
      })),
  })
end

-- The window of a loaded record: load a chosen record with its charts,
-- write it back after editing.
function bildschirm.FRec2()
  return bedienfenster("FRec2", "", 60, 60, 600, 460, {
    edittext "EdtFRec2" { xleft = 10, ytop = 10, width = 580, height = 400, multiline = true, font = FontProtokoll, maxchars = 200 },
    pushbutton "PushFRec2Laden" { xleft = 10, ytop = 420, width = 140, height = 28, text = "Laden ...",
      on_select = function(self) protokoll_laden() end },
    -- Only a record loaded here is written back, to the file it came from,
    -- or under a name chosen; it is printed as it stands in its file.
    pushbutton "PushFRec2Sichern" { xleft = 160, ytop = 420, width = 140, height = 28, text = "Sichern",
      on_select = function(self) geladenes_sichern(false) end },
    table.unpack(teile(310, 420, 86, 28, 0, 3, {
      { P, "PushRecoBDru", "Drucken", { on_select = function(self)
        if Ladepfad.value ~= "" then ISProtokollDrucken(Ladepfad.value) end
      end } },
      { P, "PushRecoBSp", "Speichern", { on_select = function(self) geladenes_sichern(true) end } },
      { P, "PushRecoB_Ende", "Zurueck", { on_select = schliesst("FRec2") } } })),
  })
end

-- The header texts the operator keeps for laser checks, check records
-- and temperature notes, loaded from their files.
function bildschirm.FKopftexte()
  local kopf = {}
  for k, name in ipairs({ "EdtLaserCheck_rechts", "EdtCheck1", "EdtCheck2", "EdtCheck3", "EdtCheck4",
                          "EdtTempInfo" }) do
    kopf[#kopf + 1] = edittext (name) { xleft = 10, ytop = 10 + 70 * (k - 1), width = 600, height = 64,
                                        multiline = true, maxchars = 800, content = "" }
  end
  return bedienfenster("FKopftexte", "Kopftexte", 80, 80, 620, 470, kopf)
end

-- Stores the current record with its charts at a path the operator chooses
-- (a name without extension becomes a record ".prn" the load dialog lists).
-- The dialog proposes the record stored last, never the working file the
-- protocol was built in.
function protokoll_speichern()
  if FileEinAusLesen(FRec, 2, Speicherpfad, 0, Protokollname) == 1 then ISRecord(3, Speicherpfad) end
end

-- A stored record chosen by the operator, shown in the load window with its
-- name in the title (its charts kept aside for writing it back).
function protokoll_laden()
  if FileEinAusLesen(FRec2, 2, Ladepfad, 1, Protokollname) == 1 then
    ISRecord(6, Ladepfad)
    ISRecHead(0, Protokollname.value)
    FRec2.visible = true
    -- A record that is missing or holds no text shows an empty window: the
    -- operator is told which file it was.
    if not (EdtFRec2.content or ""):match("%S") then
      parameter.meldungen_zeigen({ ProtokollLeer.value .. " " .. Ladepfad.value }, FRec2.title)
    end
  end
end

-- The loaded record written back (to a chosen name with neu); it is loaded
-- again at once, so that its charts stay aside for the next write.
function geladenes_sichern(neu)
  if Ladepfad.value == "" then return end
  if neu and FileEinAusLesen(FRec2, 2, Ladepfad, 0, Protokollname) ~= 1 then return end
  ISRecord(9, Ladepfad)
  ISRecord(6, Ladepfad)
end

-- The transfer record of the outside database (the record that
-- pm_file.ini names, else brelwcal.db) loaded like a parameter record; the
-- parameter screen then shows its values. A record the core refuses is
-- told by the core.
function transfersatz_laden()
  Parameterpfad.value = messablauf.abfrage_text(183, 0)
  local mv = ISVonGage(1, Parameterpfad)
  if mv <= 0 then return end
  FStore_DBEING.visible = false
  parameter.verfahren_waehlen(mv)
  FMessbed.visible = true
end

-- The transfer record written back to the outside database by the
-- measuring run: with the database export of the options file (MK-EXPORT)
-- and this switch on, the evaluation of every point from the second on
-- writes the task's record as brelwcal.db. The switch is off when the
-- program starts, as the box is.
local transfersatz = { abfrage_automatik = 194 }
function transfersatz_automatik(self)
  Fnl_AskParam2Text(transfersatz.abfrage_automatik, VarAbfrage, self.active and 1 or 0)
end

-- Loads the header texts into their fields.
function kopftexte_laden()
  for index = 4, 9 do GNISRecord(index, Kopfdateiname) end
end

-- The office transfer of Word and Excel: the core's setting codes of the
-- program, the folder and the document, the transfer code, and the kinds of
-- the file dialog for the program and the document.
office = {
  Word = { abfrage_programm = 131, abfrage_ordner = 132, abfrage_datei = 134, abfrage_export = 133,
           programmart = 16, dateiart = 17 },
  Excel = { abfrage_programm = 137, abfrage_ordner = 138, abfrage_datei = 140, abfrage_export = 139,
            programmart = 18, dateiart = 19 },
  -- The template is opened by the spreadsheet program.
  ZVD = { abfrage_programm = 137, abfrage_ordner = 148, abfrage_datei = 149, abfrage_export = 150,
          programmart = 18, dateiart = 20 },
}
-- The office switches of the transfer: with the head (1) and with the
-- chart (2), the same for every office program.
local officeschalter = { { abfrage = 135 }, { abfrage = 136 } }
-- An office window opens with the settings the core holds.
for art, _ in pairs(office) do
  fensteroeffner["F" .. art] = function()
    office_zeigen(art)
    _ENV["F" .. art].visible = true
  end
end

-- The settings of an office transfer shown in its window.
function office_zeigen(art)
  local o = office[art]
  for _, z in ipairs({ { "_C2", o.abfrage_datei }, { "_C3", o.abfrage_programm }, { "_C4", o.abfrage_ordner } }) do
    Officetext.value = string.rep(" ", 260)
    Fnl_AskParam2Text(z[2], Officetext, 0)
    _ENV["St" .. art .. z[1]].text = Officetext.value
  end
  if art ~= "ZVD" then
    for k, sch in ipairs(officeschalter) do
      _ENV["Cb" .. art .. "_C" .. k].active = Fnl_AskParam2Text(sch.abfrage, VarAbfrage, 0) ~= 0
    end
  end
end
function office_schalter(k, ein)
  Fnl_AskParam2Text(officeschalter[k].abfrage, VarAbfrage, ein and 2 or 1)
end

-- The document the office program opens, chosen by the operator: its
-- folder and its name become the core's settings. For documents the file
-- dialog hands back the folder and, as the title, the file's name.
function office_datei(art)
  local o = office[art]
  if FileEinAusLesen(_ENV["F" .. art], o.dateiart, Officepfad, 1, Officetitel) ~= 1 then return end
  local ordner = string.match(Officepfad.value, "^(.-)[\\/]*$")
  local name = string.match(Officetitel.value, "^%s*(.-)%s*$")
  if ordner == "" or name == "" then return end
  Officetext.value = ordner
  Fnl_AskParam2Text(o.abfrage_ordner, Officetext, 1)
  Officetext.value = name
  Fnl_AskParam2Text(o.abfrage_datei, Officetext, 1)
  office_zeigen(art)
end

-- The template transfer: the spreadsheet program opens the template, with
-- the transfer file written first (ohne_datei 0) or without (1).
function vorlage_oeffnen(ohne_datei)
  Officetext.value = string.rep(" ", 260)
  Fnl_AskParam2Text(office.ZVD.abfrage_export, Officetext, ohne_datei)
end

-- The office program chosen by the operator.
function office_programm(art)
  local o = office[art]
  if FileEinAusLesen(_ENV["F" .. art], o.programmart, Officepfad, 1, Officetitel) ~= 1 then return end
  Officetext.value = Officepfad.value
  Fnl_AskParam2Text(o.abfrage_programm, Officetext, 1)
  office_zeigen(art)
end

-- Record contents and the exports to Word, Excel, ZVD and QSYS.
local function exportfenster(art, titel, mitkomplett)
  local n = art == "ZVD" and "ZVD" or art
  local kinder = zeilen(10, 10, 220, 260, {
    { "St" .. n .. "_C0", titel }, { "St" .. n .. "_C2", "Datei" }, { "St" .. n .. "_C3", "Vorlage" },
    { "St" .. n .. "_C4", "Ordner" }, { "St" .. n .. "_C8", "Ziel" } })
  kinder = verbinde(kinder, teile(10, 160, 200, 24, 30, 2, {
    { C, "Cb" .. n .. "_C1", "Kopf", { on_select = function(self) office_schalter(1, self.active) end } },
    { C, "Cb" .. n .. "_C2", "Grafik", { on_select = function(self) office_schalter(2, self.active) end } } }))
  if mitkomplett then
    kinder = verbinde(kinder, zeilen(10, 220, 220, 10, { { "StExcel_C5", "Tabelle" } }),
                      teile(10, 250, 200, 24, 0, 1, { { C, "Cb_Excelkomplett", "komplett" } }),
                      -- The spreadsheet started by the command line of excel.ini, with
                      -- the export name or start file the options give.
                      { pushbutton "PbExcel_Start" { xleft = 240, ytop = 248, width = 140, height = 28, text = "",
                          on_select = function(self) StExcel_Start.text = messablauf.abfrage_text(122, 1) end },
                        statictext "StExcel_Start" { xleft = 390, ytop = 251, width = 220, height = 22, text = "" } })
  end
  local o = office[art]
  return fenster("F" .. n, 100, 60, 620, 360, verbinde(kinder, tasten(10, 300, {
    { "Pb" .. n .. "_C1", "Datei", function(self) office_datei(art) end },
    { "Pb" .. n .. "_C2", "Vorlage", function(self) office_programm(art) end },
    { "Pb" .. n .. "_C8", "Export", function(self)
      Officetext.value = string.rep(" ", 260)
      Fnl_AskParam2Text(o.abfrage_export, Officetext, 0)
    end },
    { "Pb" .. n .. "_CRet", "Zurueck", schliesst("F" .. n) } })))
end

-- The record details: each checkbox a line of the result page's head, the
-- core's page-head switch of that line (2 the gauge's designation, 4 the
-- setting standard, 5 the measurement uncertainty, 7 the protocol number,
-- 8 the valid-until date, 10 the maker, 11 the belonging part, 12 the last
-- calibration), shown as the core holds it and switched at once.
local kopfzeilen = { Cb_Bezeichnung = 2, Cb_Einstellnormal = 4, Cb_Messunsicherheit_2 = 5, Cb_ReportNo = 7,
                     Cb_ValidUntil = 8, Cb_Hersteller = 10, Cb_zugehoerig = 11, Cb_LetzteKalibrierung = 12 }
local kopfschalter = { abfrage = 36, befehl_aus = 41, befehl_ein = 42 }
function kopfzeile(name)
  return { on_select = function(self)
    Fnv_SetParam(self.active and kopfschalter.befehl_ein or kopfschalter.befehl_aus, kopfzeilen[name])
  end }
end
fensteroeffner.FRecOpt = function()
  for name, zeile in pairs(kopfzeilen) do
    _ENV[name].active = Fnl_AskParam2Text(kopfschalter.abfrage, VarAbfrage, zeile) ~= 0
  end
  FRecOpt.visible = true
end

-- The quality-system screen shows the point values of the task.
fensteroeffner.FQsys = function()
  GNQsysBlock()
  FQsys.visible = true
end

function protokollfenster()
  local qsys = {}
  for k = 1, 20 do
    qsys[#qsys + 1] = statictext ("Stt_Qsys" .. k) { xleft = 10 + 200 * ((k - 1) // 10), ytop = 10 + 26 * ((k - 1) % 10),
                                                    width = 190, height = 22, text = "" }
  end
  return {
    fenster("FRecOpt", 120, 80, 520, 340, verbinde(
      teile(10, 10, 230, 24, 30, 2, {
        { C, "Cb_ReportNo", "Protokollnummer", kopfzeile("Cb_ReportNo") },
        { C, "Cb_ValidUntil", "Gueltig bis", kopfzeile("Cb_ValidUntil") },
        { C, "Cb_Hersteller", "Hersteller", kopfzeile("Cb_Hersteller") },
        { C, "Cb_zugehoerig", "zugehoerig", kopfzeile("Cb_zugehoerig") },
        { C, "Cb_Bezeichnung", "Bezeichnung", kopfzeile("Cb_Bezeichnung") },
        { C, "Cb_Einstellnormal", "Einstellnormal", kopfzeile("Cb_Einstellnormal") },
        { C, "Cb_Temperatur", "Temperatur" },
        { C, "Cb_Messunsicherheit_2", "Messunsicherheit", kopfzeile("Cb_Messunsicherheit_2") },
        { C, "Cb_LetzteKalibrierung", "Letzte Kalibrierung", kopfzeile("Cb_LetzteKalibrierung") },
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
        { P, "PbZVD_C1", "Datei", { on_select = function(self) office_datei("ZVD") end } },
        { P, "PbZVD_C2", "Vorlage", { on_select = function(self) office_programm("ZVD") end } },
        -- The template opened with the transfer file written (export) or
        -- as it stands (open).
        { P, "PbZVD_C8", "Export", { on_select = function(self) vorlage_oeffnen(0) end } },
        { P, "PbZVD_COpen", "Oeffnen", { on_select = function(self) vorlage_oeffnen(1) end } },
        -- No job of their own: kept for their texts, hidden and never
        -- pressed.
        { P, "PbZVD_AL", "Alle", { visible = false, sensitive = false } },
        { P, "PbZVD_L", "Loeschen", { visible = false, sensitive = false } },
        { P, "PbZVD_SP", "Speichern", { visible = false, sensitive = false } },
        { P, "PbZVD_CRet", "Zurueck", { on_select = schliesst("FZVD") } },
      }))),
    fenster("FQsys", 100, 60, 440, 340, verbinde(qsys, tasten(10, 280, {
      { "PbQSYS_CRet", "Zurueck", schliesst("FQsys") } }))),
    fenster("FStore_PRK", 150, 100, 420, 160, tasten(10, 100, { { "PushPRK_Ende", "OK", schliesst("FStore_PRK") } })),
    fenster("FStore_PRN", 150, 100, 420, 160, tasten(10, 100, { { "PushPRN_Ende", "OK", schliesst("FStore_PRN") } })),
    fenster("FStore_DBEING", 150, 100, 420, 160,
            verbinde(tasten(10, 100, { { "PushDBEING_Ende", "OK", schliesst("FStore_DBEING") } }), {
              pushbutton "PushDBEING_Laden" { xleft = 140, ytop = 100, width = 270, height = 28, text = "",
                                              on_select = function(self) transfersatz_laden() end },
              checkbox "CbDBEING_Auto" { xleft = 10, ytop = 60, width = 400, height = 24,
                                         text = "Protokoll automatisch zurueckschreiben", active = false,
                                         on_select = transfersatz_automatik } })),
    fenster("FStore_L", 150, 100, 420, 160, tasten(10, 100, { { "PushStoreL_Ende", "OK", schliesst("FStore_L") } })),
    fenster("FWarnung", 200, 150, 420, 160, tasten(10, 100, { { "PushWarnung_OK", "OK", schliesst("FWarnung") },
                                                           { "PbStartOK2", "Abbruch", schliesst("FWarnung") } })),
    fenster("FSterbo", 200, 150, 420, 160, tasten(10, 100, { { "PushSterbo_OK", "OK", schliesst("FSterbo") } })),
  }
end

return bausteine.modul("protokoll.lua", {
  protokoll_laden = protokoll_laden,
  protokollfenster = protokollfenster,
})
