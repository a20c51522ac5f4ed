-- The building blocks of the dialog files: the layout helpers the screen
-- files build their windows with, the rules that show and hide a window, the
-- window list of the window menu, and the texts of the message box.
--
-- The screen files declare their windows in builders of the table
-- `bildschirm` (one builder per window, named after its label); the main
-- file calls them in the dialog's child order.
local bildschirm = {}

-- The helpers below, handed out in the table this file returns.
local teile, verbinde, schliesst, zeigt, verborgene_texte, ohne_blanks, getippte_zahl, oeffnet, bedienfenster,
    gruppe, mit_kindern, fenster, zeilen, tasten, meldungen, meldung, variablen_dazu
local fensteroeffner, fensterliste, modul

-- The tables the screen files hand out, by file name.
local bildschirmtabellen = {}

-- The table the screen file `datei` hands out: the same table before that
-- file ran as after, so that screens that call each other both ways each
-- hold the other's table at their top (include answers a file only once it
-- has run). With `inhalt`, its entries go into that table, which the file
-- then returns as its result.
function modul(datei, inhalt)
  local t = bildschirmtabellen[datei] or {}
  bildschirmtabellen[datei] = t
  for schluessel, wert in pairs(inhalt or {}) do t[schluessel] = wert end
  return t
end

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

-- Texts of the language table that a screen does not show: hidden.
function verborgene_texte(eintraege)
  local l = {}
  for _, e in ipairs(eintraege) do
    l[#l + 1] = statictext (e[1]) { xleft = 10, ytop = 10, width = 200, height = 22, text = e[2], visible = false }
  end
  return l
end

-- The text without leading and trailing blanks.
function ohne_blanks(t) return (t:gsub("^%s+", ""):gsub("%s+$", "")) end

-- A number typed into a field, with a decimal point or comma and without
-- an exponent; nil when the text is none.
function getippte_zahl(text)
  text = ohne_blanks(text):gsub(",", ".")
  if not text:match("^[-+]?%d+%.?%d*$") and not text:match("^[-+]?%.%d+$") then return nil end
  return tonumber(text)
end

-- The rules that open a window with what the core holds, by window name;
-- a window without one is just shown.
fensteroeffner = {}
-- A rule that opens the named window through its opener.
function oeffnet(fenstername)
  return function(self)
    local oeffner = fensteroeffner[fenstername]
    if oeffner then oeffner() else _ENV[fenstername].visible = true end
  end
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
  { "FStore_A", "Speichern" }, { "FEin4", "Kanaele" }, { "FEin6", "Einstellungen" }, { "FSet2", "Aufloesung" },
  { "FSet3", "Messgeraet" },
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
function mit_kindern(w, objekte)
  for _, v in ipairs(objekte) do w[#w + 1] = v end
  return w
end

-- A window of the list above, titled as its menu item.
function fenster(name, x, y, breite, hoehe, kinder, mehr)
  local titel = name
  for _, f in ipairs(fensterliste) do
    if f[1] == name then titel = f[2] end
  end
  return bedienfenster(name, titel, x, y, breite, hoehe, kinder, mehr)
end

-- Rows of caption and field: each entry { caption label, caption text,
-- field class, field label } gives a caption at x and its field beside it.
function zeilen(x, y, breite1, breite2, eintraege, abstand)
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
function tasten(x, y, eintraege)
  local liste = {}
  for i, e in ipairs(eintraege) do
    liste[#liste + 1] = pushbutton(e[1]) { xleft = x + (i - 1) * 130, ytop = y, width = 120, height = 28, text = e[2],
                                           on_select = e[3] }
  end
  return liste
end

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- Adds to the list o one dialog variable per name of namen, in their order,
-- of the kit's type typ ("string" or "integer") with that type's empty start
-- value ("" or 0).
function variablen_dazu(o, typ, namen)
  local start = typ == "integer" and 0 or ""
  for _, n in ipairs(namen) do o[#o + 1] = variable(n) { type = typ, value = start } end
end

-- Texts the rules and the program read: the messages of the message box
-- (their text is the dialog variable's value, which the language sets) and
-- two plain message resources.
function meldungen()
  local o = {}
  variablen_dazu(o, "string", { "AusschussStopp", "Aussend", "EXPORT", "FehlerText", "GageFalse", "Ggrad", "Gordn",
                                "Gost", "Hinweis", "IBR_Referenz", "IMPORT", "INCH", "Kernd", "MM", "MbedFalse",
                                "MessenStopp", "NoIdentification", "OhneMesssystem", "PosConey", "PosConez",
                                "TFeldFalse", "Warnung", "WarnungCrossOver" })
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

return {
  bedienfenster = bedienfenster,
  bildschirm = bildschirm,
  fenster = fenster,
  fensterliste = fensterliste,
  fensteroeffner = fensteroeffner,
  getippte_zahl = getippte_zahl,
  gruppe = gruppe,
  meldung = meldung,
  meldungen = meldungen,
  mit_kindern = mit_kindern,
  modul = modul,
  oeffnet = oeffnet,
  ohne_blanks = ohne_blanks,
  schliesst = schliesst,
  tasten = tasten,
  teile = teile,
  variablen_dazu = variablen_dazu,
  verbinde = verbinde,
  verborgene_texte = verborgene_texte,
  zeigt = zeigt,
  zeilen = zeilen,
}
