-- The gauge-block selection: the operator stacks up to six gauge blocks of
-- one of the machine's three assortments into a setting standard. The core
-- offers the target size of the task, lists the assortment with the actual
-- sizes, keeps the stack and its total as the task's setting-standard size;
-- the window shows what the core holds. OK confirms the stack: the core
-- keeps the text confirmed and hands back the total as the setting
-- standard's size text, which the window shows beside the confirmed stack.
-- The captions are the language's texts of the same words on other screens.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, ohne_blanks, zeilen = bausteine.bedienfenster, bausteine.bildschirm,
    bausteine.ohne_blanks, bausteine.zeilen
-- The functions other screens call, handed out in the table this file returns.
local endmassauswahl_beschriften, endmassauswahl_oeffnen

-- The functions and tables of this file that no other screen uses.
local endmasssumme_getippt, stapelanzahl
local endmasssortiment, endmass_hinzufuegen, endmass_entfernen, endmasssumme_tippen, endmass_bestaetigen

-- The texts of a selection call: the total, then the six stacked blocks.
local function stapeltexte()
  return VarEmSumme, VarEmBlock1, VarEmBlock2, VarEmBlock3, VarEmBlock4, VarEmBlock5, VarEmBlock6
end

-- Shows the total and the stack as the core handed them back: the total in
-- its field, one stack line per chosen block; an emptied stack shows the
-- stack confirmed last in its first line.
local function stapel_zeigen(anzahl)
  EdtEmSumme.content = ohne_blanks(VarEmSumme.value)
  local zeilen = {}
  local bloecke = { VarEmBlock1, VarEmBlock2, VarEmBlock3, VarEmBlock4, VarEmBlock5, VarEmBlock6 }
  for k = 1, math.max(anzahl, 1) do
    local zeile = ohne_blanks(bloecke[k].value)
    if zeile ~= "" then zeilen[#zeilen + 1] = zeile end
  end
  LstbEmStapel.content = zeilen
  stapelanzahl = anzahl
  PushEmEntfernen.sensitive = anzahl > 0
  endmasssumme_getippt = false
end
endmasssumme_getippt, stapelanzahl = false, 0

-- The captions from the language's texts of the same words; the language
-- switch calls it with the menu headers.
function endmassauswahl_beschriften()
  FEndmassAuswahl.title = MDaso3_8.text
  RdbnEmSatz1.text = RdbnC5_3.text
  RdbnEmSatz2.text = RdbnC5_4.text
  RdbnEmSatz3.text = RdbnC5_5.text
  SttEmZiel.text = StZVD_C8.text
  SttEmSumme.text = Cb_Einstellnormal.text
  PushEmHinzu.text = PushFSetA_Hinzu.text
  PushEmEntfernen.text = PushFSetA_Loeschen.text
  PushEmOK.text = PushRefSatz_OK.text
end

-- Lists assortment a and marks its button.
function endmasssortiment(a)
  if a < 1 or a > 3 then a = 1 end
  Fnv_EndmassListe(a, LstbEmSortiment)
  _ENV["RdbnEmSatz" .. a].active = true
end

-- Opens the selection: the target size and the assortment names from the
-- core, the current assortment listed, the stack emptied with its total
-- kept (the confirmed stack shows in its first line). A thread without the
-- data of its target shows no target. The assortment buttons carry the
-- language's names of the three sets rather than the core's fixed ones.
function endmassauswahl_oeffnen()
  VarEmZiel.value, VarEmSatz1.value, VarEmSatz2.value, VarEmSatz3.value = "", "", "", ""
  local a = Fnl_IniEndmassAuswahl(VarEmZiel, VarEmSatz1, VarEmSatz2, VarEmSatz3, VarEmAus)
  SttEmZielwert.text = a >= 0 and ohne_blanks(VarEmZiel.value) or "-"
  endmasssortiment(a)
  stapel_zeigen(Fnl_EndmassEntfernen(0, stapeltexte()))
  FEndmassAuswahl.visible = true
end

-- Adds the block chosen in the assortment list to the stack.
function endmass_hinzufuegen()
  local eintrag = LstbEmSortiment.activeitem
  if eintrag < 1 then return end
  stapel_zeigen(Fnl_EndmassHinzufuegen(eintrag - 1, stapeltexte()))
end

-- Removes the block chosen in the stack; without a choice the last one.
function endmass_entfernen()
  if stapelanzahl < 1 then return end
  local n = LstbEmStapel.activeitem
  if n < 1 or n > stapelanzahl then n = stapelanzahl end
  stapel_zeigen(Fnl_EndmassEntfernen(n, stapeltexte()))
end

-- A total typed in the total's field: the core takes it as the setting
-- standard (the operator's decimal comma read as a point) and empties the
-- stack.
function endmasssumme_tippen()
  VarEmSumme.value = (ohne_blanks(EdtEmSumme.content):gsub(",", "."))
  stapel_zeigen(Fnl_EndmassEdit(stapeltexte()))
end

-- OK: a typed total first, then the stack confirmed with the text of its
-- total; the core hands back the setting standard's size, shown beside.
function endmass_bestaetigen()
  if endmasssumme_getippt then endmasssumme_tippen() end
  VarEmBestaetigt.value = ohne_blanks(EdtEmSumme.content)
  Fnv_EndmassOK(VarEmBestaetigt)
  SttEmEinstellmass.text = ohne_blanks(VarEmBestaetigt.value)
end

-- The dialog's variables that only these screens use; the dialog declares
-- them with the windows.
local function variablen()
  return {
    variable "VarEmZiel" { type = "string", value = "" },
    variable "VarEmSatz1" { type = "string", value = "" },
    variable "VarEmSatz2" { type = "string", value = "" },
    variable "VarEmSatz3" { type = "string", value = "" },
    variable "VarEmSumme" { type = "string", value = "" },
    variable "VarEmBlock1" { type = "string", value = "" },
    variable "VarEmBlock2" { type = "string", value = "" },
    variable "VarEmBlock3" { type = "string", value = "" },
    variable "VarEmBlock4" { type = "string", value = "" },
    variable "VarEmBlock5" { type = "string", value = "" },
    variable "VarEmBlock6" { type = "string", value = "" },
    variable "VarEmBestaetigt" { type = "string", value = "" },
    variable "VarEmAus" { type = "integer", value = 0 },
  }
end

function bildschirm.FEndmassAuswahl()
  local function satzknopf(a, x)
    return radiobutton ("RdbnEmSatz" .. a) { xleft = x, ytop = 45, width = 150, height = 24, text = "Satz " .. a,
      on_select = function(self) if self.active then endmasssortiment(a) end end }
  end
  return bedienfenster("FEndmassAuswahl", "Endmasse", 100, 60, 620, 470, {
    statictext "SttEmZiel" { xleft = 10, ytop = 10, width = 150, height = 24, text = "Ziel" },
    statictext "SttEmZielwert" { xleft = 170, ytop = 10, width = 200, height = 24, text = "" },
    satzknopf(1, 10), satzknopf(2, 170), satzknopf(3, 330),
    listbox "LstbEmSortiment" { xleft = 10, ytop = 80, width = 300, height = 300 },
    pushbutton "PushEmHinzu" { xleft = 320, ytop = 80, width = 120, height = 28, text = "Hinzufuegen",
      on_select = function(self) endmass_hinzufuegen() end },
    pushbutton "PushEmEntfernen" { xleft = 320, ytop = 115, width = 120, height = 28, text = "Loeschen",
      sensitive = false, on_select = function(self) endmass_entfernen() end },
    listbox "LstbEmStapel" { xleft = 450, ytop = 80, width = 160, height = 160 },
    statictext "SttEmSumme" { xleft = 320, ytop = 260, width = 130, height = 24, text = "Einstellnormal" },
    edittext "EdtEmSumme" { xleft = 450, ytop = 260, width = 160, height = 24, content = "",
      on_change = function(self) endmasssumme_getippt = true end },
    statictext "SttEmEinstellmass" { xleft = 450, ytop = 295, width = 160, height = 24, text = "" },
    pushbutton "PushEmOK" { xleft = 320, ytop = 400, width = 120, height = 28, text = "OK",
      on_select = function(self) endmass_bestaetigen() end },
  })
end

return bausteine.modul("endmassauswahl.lua", {
  variablen = variablen,
  endmassauswahl_beschriften = endmassauswahl_beschriften,
  endmassauswahl_oeffnen = endmassauswahl_oeffnen,
})
