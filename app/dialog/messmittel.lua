-- Measuring-means and gauge-block set screens: the measuring-means task
-- display FRecMM, the gauge-block set and reference set windows, the
-- positions of the open set and of the reference set, and the values taken
-- from a CSV file.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, fenster, fensteroeffner, gruppe, ohne_blanks, schliesst, tasten, teile, verbinde,
    zeigt, zeilen = bausteine.bedienfenster, bausteine.bildschirm, bausteine.fenster, bausteine.fensteroeffner,
    bausteine.gruppe, bausteine.ohne_blanks, bausteine.schliesst, bausteine.tasten, bausteine.teile,
    bausteine.verbinde, bausteine.zeigt, bausteine.zeilen
local messablauf = bausteine.modul("messablauf.lua")
local parameter = bausteine.modul("parameter.lua")
-- The functions other screens call, handed out in the table this file returns.
local messmittel_zeigen, positionsdatei, satzfenster_ab, stiftnormal_waehlen

-- The functions and tables of this file that no other screen uses.
local messmittel_getippt, referenz
local satz_beginnen, naechster_block, satz_anzeigen, satz_bearbeiten, satz_laden, satzblock_hinzu
local satz_speichern, referenzsatz_zeigen, referenzsatz_laden, referenzsatz_kopf, referenzblock_hinzu
local referenzsatz_speichern, satzeinstellungen_zeigen, positionen_zeigen, messmittel_messungen_zeigen
local messmittel_uebernehmen, pruefmittel_oeffnen

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- Measuring a gauge-block set, one task per block: the block being measured
-- is compared with the reference block nearest its size, which becomes the
-- setting standard of its task.
local function block_vergleichen(block)
  if block < 1 then return end
  local eintrag = GNEditPosSet(51, block, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
  GNEditPosSet(52, eintrag, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
end

-- The whole set from its first block, with no readings kept.
function satz_beginnen()
  GNEditPosSet(15, 1, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
  block_vergleichen(1)
end

-- The next block without readings; after the last block nothing is chosen.
function naechster_block()
  block_vergleichen(GNEditPosSet(17, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt))
end

-- The open set in the set window: the count of its blocks and its block
-- list, and the block list of the positions window. The list is built
-- first (into the positions window's list); the count, which builds no
-- list, then shows the same lines in the set window's list, whatever the
-- shared lines held before (the result page after a block, say).
function satz_anzeigen()
  GNEditPosSet(10, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
  SttFSetA_Anz.text = tostring(GNEditPosSet(12, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt))
end

-- Opens the set window with the open set: its name and blocks.
function satz_bearbeiten()
  GNEditPosSet(18, 0, VarSatzname, VarBlockOben, VarBlockUnten, VarBlockDritt)
  EdtFSetA_Name.content = (VarSatzname.value:gsub("%s+$", ""))
  EdtFSetA_Folge.content = messablauf.abfrage_text(124, 0)
  satz_anzeigen()
  FSetA.visible = true
end

-- A set file chosen by the operator is loaded; the set window shows it.
function satz_laden()
  if FileEinAusLesen(FSetB, 1, VarSatzdatei, 1, VarSatztitel) ~= 1 then return end
  GNSetPositions(2, VarSatzdatei)
  EdtFSetA_Datei.content = VarSatzdatei.value
  EdtSatzDatei.content = VarSatzdatei.value
  satz_bearbeiten()
end

-- The run of blocks a typed block begins, as the core holds it: the typed
-- count of blocks (1 to 150, 1 the block alone), each the typed step in mm
-- larger than the one before (for the set kinds other than gauge blocks).
local satzfolge = { abfrage_anzahl = 124, abfrage_schritt = 125 }
local function satzfolge_setzen()
  EdtFSetA_Folge.content = messablauf.abfrage_text(satzfolge.abfrage_anzahl, 1, ohne_blanks(EdtFSetA_Folge.content))
  messablauf.abfrage_text(satzfolge.abfrage_schritt, 0, (ohne_blanks(EdtFSetA_Schritt.content):gsub(",", ".")))
end

-- The block typed in the set window is added to the open set.
function satzblock_hinzu()
  satzfolge_setzen()
  VarBlockNenn.value = EdtFSetA_Nenn.content
  VarBlockOben.value = EdtFSetA_Oben.content ~= "" and EdtFSetA_Oben.content or "0"
  VarBlockUnten.value = EdtFSetA_Unten.content ~= "" and EdtFSetA_Unten.content or "0"
  VarBlockDritt.value = "0"
  GNEditPosSet(2, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
  satz_anzeigen()
end

-- Stores the open set under the name typed, in its file or (asked for, or
-- without a file) in a file the operator chooses; the core writes the file
-- beside its place and renames it in. A file that could not be written
-- (the core has told the operator) does not become the set's file.
function satz_speichern(neue_datei)
  VarSatzname.value = EdtFSetA_Name.content
  GNEditPosSet(18, 1, VarSatzname, VarBlockOben, VarBlockUnten, VarBlockDritt)
  VarSatzdatei.value = EdtFSetA_Datei.content
  if neue_datei or VarSatzdatei.value == "" then
    if FileEinAusLesen(FSetA, 1, VarSatzdatei, 0, VarSatztitel) ~= 1 then return end
  end
  if GNSetPositions(1, VarSatzdatei) < 0 then return end
  EdtFSetA_Datei.content = VarSatzdatei.value
  EdtSatzDatei.content = VarSatzdatei.value
end

-- An action on the reference set with its texts; the reference list shows
-- the set afterwards.
function referenz(aktion, index, p, q, r, t)
  VarBlockNenn.value, VarBlockAbw.value, VarBlockText.value, VarBlockDritt.value = p, q, r, t
  return GNEditPosSet(aktion, index, VarBlockNenn, VarBlockAbw, VarBlockText, VarBlockDritt)
end

-- The reference set's number, coefficient and name in their fields, as
-- the core holds them.
function referenzsatz_zeigen()
  local zeige_texte = referenz(23, 0, "", "", "", "")
  EdtRefSatzName.content = (VarBlockNenn.value:gsub("%s+$", ""))
  EdtRefSatzNr.content = (VarBlockAbw.value:gsub("%s+$", ""))
  EdtRefSatzKoeff.content = (VarBlockText.value:gsub("^%s+", ""))
  CbRefSatz_Id.active = zeige_texte == 1
end

-- Loads the reference set of a file (an empty name gives a new empty set
-- with the default entries unused) and remembers it as the last one.
function referenzsatz_laden(datei)
  referenz(20, 0, datei, "", "", "")
  if datei ~= "" then referenz(29, 0, datei, "", "", "") end
  referenzsatz_zeigen()
end

-- The typed number, coefficient, name and whether the list shows the
-- entry texts go to the reference set.
function referenzsatz_kopf()
  -- A coefficient outside 0 to 50 becomes 11, shown with one decimal.
  VarFenster1.value = EdtRefSatzKoeff.content
  ISWertToString(2, 0, VarFenster1)
  EdtRefSatzKoeff.content = (VarFenster1.value:gsub("^%s+", ""))
  referenz(23, 1, EdtRefSatzName.content, EdtRefSatzNr.content, EdtRefSatzKoeff.content,
           CbRefSatz_Id.active and "1" or "0")
  referenzsatz_zeigen()
end

-- A typed reference block is checked by the core (a size above 0 up to
-- 1010 mm, a deviation within 99 um) and added; a refused one is told.
function referenzblock_hinzu()
  VarBlockNenn.value, VarBlockAbw.value = EdtRefSatzNenn.content, EdtRefSatzAbw.content
  if GNEditPosSet(28, 0, VarBlockNenn, VarBlockAbw, VarBlockText, VarBlockDritt) ~= 1 then
    Messagebox1.text = SttReferenzsatz.text .. ": \"" .. EdtRefSatzNenn.content .. "\" ?"
    Messagebox1.title = FConf_Referenzsatz.title
    Messagebox1:show()
    return
  end
  referenz(21, 0, EdtRefSatzNenn.content, EdtRefSatzAbw.content ~= "" and EdtRefSatzAbw.content or "0",
           EdtRefSatzText.content, "")
end

-- Stores the reference set under the typed texts in its file, or in a file
-- the operator chooses, and remembers it as the last one; a file that could
-- not be written (the core has told the operator) is neither shown as its
-- file nor remembered.
function referenzsatz_speichern()
  referenzsatz_kopf()
  VarSatzdatei.value = EdtRefSatzDatei.content
  if VarSatzdatei.value == "" then
    if FileEinAusLesen(FConf_Referenzsatz, 9, VarSatzdatei, 0, VarSatztitel) ~= 1 then return end
  end
  local datei = VarSatzdatei.value
  if referenz(24, 0, datei, "", "", "") < 0 then return end
  EdtRefSatzDatei.content = datei
  referenz(29, 0, datei, "", "", "")
end

-- How the set is measured and reported, as the core holds it: the grade
-- column of the set's report (the accuracy grade or the order category),
-- the setting standard of the reference set searched nearest each check
-- pin's size, the five-point evaluation of the gauge blocks in the record
-- lines, the reading groups of a check pin (groups of 4, groups of 2 or
-- one group of 12 readings) and the evaluation kind of the gauge blocks.
local satzeinstellung = { abfrage_grad = 162, abfrage_suche = 174, abfrage_fuenf = 94, abfrage_satzart = 156,
                          abfrage_gruppen = 179, abfrage_auswertung = 160, abfrage_punkte = 190 }
local auswertungsarten = {}
function satzeinstellungen_zeigen()
  local grad = Fnl_AskParam2Text(satzeinstellung.abfrage_grad, VarAbfrage, 0)
  RdbnSetBGrad.active = grad == 1
  RdbnSetBOrdnung.active = grad ~= 1
  CbSetBSuche.active = Fnl_AskParam2Text(satzeinstellung.abfrage_suche, VarAbfrage, 0) ~= 0
  CbSetBFuenf.active = Fnl_AskParam2Text(satzeinstellung.abfrage_fuenf, VarAbfrage, 0) == 1
  -- The reading groups of a check pin, for a set of check pins of the
  -- gauge-block method only.
  local stifte = Fnl_AskParam2Text(satzeinstellung.abfrage_satzart, VarAbfrage, 1) == 2
  local gruppen = stifte and Fnl_AskParam2Text(satzeinstellung.abfrage_gruppen, VarAbfrage, 0) or 0
  GboxSetBGruppen.visible = stifte
  for k = 1, 3 do _ENV["RdbnSetBGruppe" .. k].active = gruppen == k end
  -- The evaluation kinds of the gauge blocks, each with its number of
  -- points, and the kind the core holds.
  for k = 1, 7 do
    auswertungsarten[k] = k .. ": " .. Fnl_AskParam2Text(satzeinstellung.abfrage_punkte, VarAbfrage, k) .. " "
                          .. SatzPunkte.value
  end
  PopSetBAuswertung.content = auswertungsarten
  PopSetBAuswertung.activeitem = Fnl_AskParam2Text(satzeinstellung.abfrage_auswertung, VarAbfrage, 0)
end
-- The evaluation kind chosen goes to the core with its text, which the
-- result overview shows.
local function auswertungsart_setzen(self)
  local k = self.activeitem
  if k < 1 then return end
  messablauf.abfrage_setzen(satzeinstellung.abfrage_auswertung, k, auswertungsarten[k])
  satzeinstellungen_zeigen()
end
-- A setting chosen goes to the core; the keys then show what it holds.
local function satzeinstellung_setzen(abfrage, par)
  return function(self)
    Fnl_AskParam2Text(abfrage, VarAbfrage, type(par) == "function" and par(self) or par)
    satzeinstellungen_zeigen()
  end
end
local function schalter(self) return self.active and 2 or 1 end

-- The setting standard of a check pin, chosen when its task starts (the
-- task start gives the pin's size as the task's check size): with "Normal
-- suchen" the size of the selected reference set nearest the pin's, else
-- the entry typed (1 when none is typed). A standard other than the one
-- before starts the pin again at the setting standard; the same entry is
-- the second reference size of the frame temperature correction. The field
-- shows the entry taken. The core does this for a set of check pins of the
-- gauge-block method measured with the setting standard only.
local stiftnormal = { abfrage_waehlen = 178, abfrage_setzen = 177 }
function stiftnormal_waehlen()
  local eintrag = math.tointeger(tonumber(ohne_blanks(EdtSetBNormal.content))) or 1
  eintrag = Fnl_AskParam2Text(stiftnormal.abfrage_waehlen, VarAbfrage, eintrag)
  Fnl_AskParam2Text(stiftnormal.abfrage_setzen, VarAbfrage, eintrag)
  EdtSetBNormal.content = tostring(eintrag)
end
-- The settings of the set measured, in the set positions window.
local function satzeinstellungen()
  return {
    groupbox "GboxSetBEinst" { xleft = 400, ytop = 200, width = 340, height = 260, title = "Einstellungen",
      radiobutton "RdbnSetBGrad" { xleft = 10, ytop = 20, width = 320, height = 24, text = "Genauigkeitsgrad",
        on_select = satzeinstellung_setzen(satzeinstellung.abfrage_grad, 1) },
      radiobutton "RdbnSetBOrdnung" { xleft = 10, ytop = 50, width = 320, height = 24, text = "Ordnung",
        active = true, on_select = satzeinstellung_setzen(satzeinstellung.abfrage_grad, 2) },
      checkbox "CbSetBSuche" { xleft = 10, ytop = 90, width = 320, height = 24, text = "Normal suchen",
        on_select = satzeinstellung_setzen(satzeinstellung.abfrage_suche, schalter) },
      checkbox "CbSetBFuenf" { xleft = 10, ytop = 120, width = 320, height = 24, text = "Fuenf Punkte",
        on_select = satzeinstellung_setzen(satzeinstellung.abfrage_fuenf, schalter) },
      groupbox "GboxSetBGruppen" { xleft = 0, ytop = 150, width = 340, height = 104, title = "Pruefstifte",
        radiobutton "RdbnSetBGruppe1" { xleft = 10, ytop = 20, width = 320, height = 24, text = "3 x 4",
          on_select = satzeinstellung_setzen(satzeinstellung.abfrage_gruppen, 1) },
        radiobutton "RdbnSetBGruppe2" { xleft = 10, ytop = 48, width = 320, height = 24, text = "6 x 2",
          on_select = satzeinstellung_setzen(satzeinstellung.abfrage_gruppen, 2) },
        radiobutton "RdbnSetBGruppe3" { xleft = 10, ytop = 76, width = 320, height = 24, text = "1 x 12",
          on_select = satzeinstellung_setzen(satzeinstellung.abfrage_gruppen, 3) },
      },
    },
    statictext "SttSetBAuswertung" { xleft = 10, ytop = 466, width = 150, height = 22, text = "Auswertung" },
    popup "PopSetBAuswertung" { xleft = 170, ytop = 466, width = 220, height = 24, on_select = auswertungsart_setzen },
    -- The entry of the reference set a check pin takes without the search.
    statictext "SttSetBNormal" { xleft = 400, ytop = 466, width = 150, height = 22, text = "Normal Nr." },
    edittext "EdtSetBNormal" { xleft = 560, ytop = 466, width = 70, height = 24, content = "1" },
  }
end

fensteroeffner.FSetB = function()
  satzeinstellungen_zeigen()
  FSetB.visible = true
end
fensteroeffner.FSetA = satz_bearbeiten
-- The positions window lists the set as the core holds it now, with the
-- measured sizes of the blocks measured since it was last listed.
fensteroeffner.FSatzpositionen = function()
  GNEditPosSet(10, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
  FSatzpositionen.visible = true
end
fensteroeffner.FConf_Referenzsatz = function()
  referenzsatz_zeigen()
  FConf_Referenzsatz.visible = true
end

-- Gauge-block and reference sets: the set of blocks (A), its positions (B),
-- a tolerance change, the reference set and the reference positions.
function satzfenster_ab()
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
      -- The set's name and file, a block typed (nominal size, upper and
      -- lower limit deviation in micrometres), the count and the blocks.
      {
        edittext "EdtFSetA_Name" { xleft = 220, ytop = 62, width = 120, height = 22, content = "" },
        edittext "EdtFSetA_Datei" { xleft = 220, ytop = 88, width = 120, height = 22, content = "" },
        edittext "EdtFSetA_Nenn" { xleft = 220, ytop = 114, width = 120, height = 22, content = "" },
        statictext "SttFSetA_Anz" { xleft = 220, ytop = 140, width = 120, height = 22, text = "" },
        edittext "EdtFSetA_Oben" { xleft = 220, ytop = 166, width = 120, height = 22, content = "" },
        edittext "EdtFSetA_Unten" { xleft = 220, ytop = 192, width = 120, height = 22, content = "" },
        listbox "LstbF01" { xleft = 350, ytop = 10, width = 180, height = 470 },
        -- The count and step of the run of blocks a typed block begins.
        statictext "SttFSetA_Folge" { xleft = 540, ytop = 230, width = 150, height = 22, text = "Anzahl" },
        edittext "EdtFSetA_Folge" { xleft = 695, ytop = 230, width = 50, height = 22, content = "" },
        statictext "SttFSetA_Schritt" { xleft = 540, ytop = 256, width = 150, height = 22, text = "Schritt" },
        edittext "EdtFSetA_Schritt" { xleft = 695, ytop = 256, width = 50, height = 22, content = "" },
      },
      tasten(10, 500, {
        { "PushFSetA_Hinzu", "Hinzufuegen", function(self) satzblock_hinzu() end },
        { "PushFSetA_Loeschen", "Loeschen", function(self)
          GNEditPosSet(4, LstbF01.activeitem, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
          satz_anzeigen()
        end },
        { "PushFSetA_Speichern", "Speichern", function(self) satz_speichern(false) end },
        { "PushFSetA_SpeichernAls", "Speichern als", function(self) satz_speichern(true) end },
        { "PushFSetA_Ende", "Schliessen", schliesst("FSetA") },
      }))),
    fenster("FSetB", 100, 60, 760, 560, verbinde(
      zeilen(10, 10, 240, 120, {
        { "SttSetBVorlagen", "Vorlagen" }, { "SttSetBBez", "Bezeichnung" }, { "SttSetBDatei", "Datei" },
        { "SttSetB2", "Endmass" }, { "SttSetBPos", "Position" }, { "SttSetBAnzpos", "Anzahl" },
        { "SttSetBAnzStellen", "Stellen" }, { "SttSetBMax", "max" }, { "SttSetBCentre", "Mitte" },
        { "SttSetBMitte", "" }, { "SttSetBMitteGost", "" }, { "SttSetBAbw", "Abw." }, { "SttSetBAbw1", "" },
        { "SttSetBAbw2", "" }, { "SttSetBSpanne", "Spanne" }, { "SttSetBRef", "Referenz" }, { "SttSetBn", "" },
      }, 26),
      -- The block measured alone: its number beside the position caption.
      { edittext "EdtSetBPos" { xleft = 260, ytop = 114, width = 120, height = 22, content = "" } },
      teile(400, 10, 160, 28, 34, 2, {
        -- A new empty set, or one from its file, and the set's blocks in the
        -- set window.
        { P, "PushSetBneu", "Neu", { on_select = function()
          GNEditPosSet(43, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
          EdtFSetA_Name.content = ""
          EdtFSetA_Datei.content = ""
          satz_bearbeiten()
        end } },
        { P, "PushSetBladen", "Laden", { on_select = function() satz_laden() end } },
        { P, "PushSetBaendern", "Aendern", { on_select = function() satz_bearbeiten() end } },
        -- The readings of every block are deleted; the set is measured anew.
        { P, "PushSetBL", "Loeschen", { on_select = function()
          GNEditPosSet(15, 1, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
          GNEditPosSet(10, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
        end } },
        { P, "PushSetBEinzel", "Einzeln", { on_select = function()
          -- A block number below 1 is block 1.
          VarFenster1.value = EdtSetBPos.content
          Fnl_WertFormatieren(3, VarFenster1)
          EdtSetBPos.content = VarFenster1.value
          local n = math.tointeger(tonumber(EdtSetBPos.content)) or 0
          if n < 1 or n > GNEditPosSet(12, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt) then return end
          GNEditPosSet(6, n, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
          block_vergleichen(n)
        end } },
        { P, "PushSetBKomplett", "Kompletter Satz", { on_select = function() satz_beginnen() end } },
        { P, "PushSetBT", "Toleranz", { on_select = zeigt("FChangeTol") } },
        -- The office transfer files of the set (report, report 2, values).
        { P, "PushSetBF", "Formular", { on_select = function()
          GNEditPosSet(60, 0, VarBlockNenn, VarBlockOben, VarBlockUnten, VarBlockDritt)
        end } },
        { P, "PushSetBNaechster", "Naechster Block", { on_select = function() naechster_block() end } },
      }),
      satzeinstellungen(),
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
      zeilen(10, 10, 190, 190, {
        { "SttReferenzsatz", "Referenzsatz" }, { "SttRefSatz1", "Satz" }, { "SttRefSatz1a", "" },
        { "SttRefSatz2", "Anzahl" }, { "SttRefSatz3", "" }, { "SttRefSatz4", "Kennung" }, { "SttRefSatz5", "Anzahl" },
        { "SttRefSatz6", "" }, { "SttRefSatz7", "" }, { "SttRefSatzBez", "Bezeichnung" }, { "SttRefSatzKat", "Ordnung" },
        { "SttRefSatzFile", "Datei" },
      }),
      teile(420, 10, 150, 24, 30, 2, {
        { R, "RdbnRefSatz1", "mm", { active = true, on_select = function() referenz(25, 0, "", "", "", "") end } },
        { R, "RdbnRefSatz2", "inch", { on_select = function() referenz(25, 1, "", "", "", "") end } },
        { R, "RbRefsatz1", "Satz 1", { active = true } }, { R, "RbRefsatz2", "Satz 2" },
        { C, "CbRefSatz_Id", "Kennung", { on_select = function(self)
          referenz(27, self.active and 1 or 0, "", "", "", "")
        end } },
        { C, "Cb_Ref_Auto", "automatisch" },
      }),
      -- The reference set's number, coefficient, name and file, and a
      -- reference block typed (nominal size, deviation in micrometres, text).
      {
        edittext "EdtRefSatzNr" { xleft = 210, ytop = 150, width = 190, height = 22, content = "" },
        edittext "EdtRefSatzKoeff" { xleft = 210, ytop = 206, width = 190, height = 22, content = "" },
        edittext "EdtRefSatzName" { xleft = 210, ytop = 262, width = 190, height = 22, content = "" },
        edittext "EdtRefSatzDatei" { xleft = 210, ytop = 318, width = 190, height = 22, content = "" },
        edittext "EdtRefSatzNenn" { xleft = 10, ytop = 360, width = 120, height = 22, content = "" },
        edittext "EdtRefSatzAbw" { xleft = 140, ytop = 360, width = 120, height = 22, content = "" },
        edittext "EdtRefSatzText" { xleft = 270, ytop = 360, width = 130, height = 22, content = "" },
        listbox "LstbRefSatz" { xleft = 420, ytop = 230, width = 320, height = 220 },
      },
      teile(420, 120, 150, 28, 34, 2, {
        { P, "PushRefSatz_Neu", "Neu", { on_select = function()
          EdtRefSatzDatei.content = ""
          referenzsatz_laden("")
        end } },
        { P, "PushRefSatz_Laden", "Laden", { on_select = function()
          if FileEinAusLesen(FConf_Referenzsatz, 9, VarSatzdatei, 1, VarSatztitel) ~= 1 then return end
          EdtRefSatzDatei.content = VarSatzdatei.value
          referenzsatz_laden(VarSatzdatei.value)
        end } },
        { P, "PushRefSatz_Aendern", "Aendern", { on_select = function() referenzsatz_kopf() end } },
        { P, "PushRefSatz_Add", "Hinzu", { on_select = function() referenzblock_hinzu() end } },
        { P, "PushRefSatz_Del", "Loeschen", { on_select = function()
          referenz(22, LstbRefSatz.activeitem, "", "", "", "")
        end } },
        { P, "PushRefSatz_Store", "Speichern", { on_select = function() referenzsatz_speichern() end } },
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
    -- The word after the number of points of an evaluation kind.
    variable "SatzPunkte" { type = "string", value = "Punkte" },
  }
end

-- The measuring-means task display: the task's title and range, its terms
-- with their results, the positions of the term chosen and the travel
-- distances of the dial-gauge test, all as the core keeps them.
function messmittel_zeigen()
  Fnv_MessaufgabeMessmittel(VarMmTitel, VarMmAnfang, VarMmEnde)
  FRecMM.title = VarMmTitel.value
  SttRecBereich1.text = VarMmAnfang.value
  SttRecBereich2.text = VarMmEnde.value
  for k, n in ipairs({ "PushRecAb", "PushRecWdh" }) do
    VarMmText.value = ""
    Fdv_FehlerTextMessm(k, VarMmText)
    -- The printing library keeps its texts padded to their width: the key
    -- takes the words alone, which would stand off its face with the blanks.
    if VarMmText.value:match("%S") then _ENV[n].text = ohne_blanks(VarMmText.value) end
  end
  ISRadioAnzMM(0)
  -- The term chosen is the one whose key is active.
  VarMmArt.value = 0
  for k = 1, 5 do
    if _ENV["RdbnRec" .. k].visible and _ENV["RdbnRec" .. k].active then VarMmArt.value = k - 1 end
  end
  positionen_zeigen(VarMmArt.value)
  VarFwWeg1.value, VarFwWeg2.value = "", ""
  Fnl_Fw_wege(1, VarFwWeg1, VarFwWeg2)
  EdtFwAnfahrt.content, EdtFwUeberweg.content = VarFwWeg1.value, VarFwWeg2.value
  messmittel_messungen_zeigen()
  messmittel_getippt = {}
  FRecMM.visible = true
end

-- The positions of the term chosen as the core shows them; the frame of
-- the two directions shows with its keys.
function positionen_zeigen(art)
  ISPosAnzMM(art)
  GboxRec12.visible = RdbnRec12_1.visible or RdbnRec12_2.visible
end

-- The readings per point of the task and the chart switch as the core
-- holds them ("-1" asks without changing).
function messmittel_messungen_zeigen()
  VarMmText.value = "-1"
  EdtRecMessungen.content = tostring(Fnl_AskParam2Text(34, VarMmText, 0))
  CbRecGrafik.active = Fnb_ChartOn() ~= 0
end

-- A typed number of readings per point (1 to 16) goes to the core; any
-- other text is told and the held number stays.
local function messungen_uebernehmen()
  if not messmittel_getippt.EdtRecMessungen then return end
  local text = ohne_blanks(EdtRecMessungen.content)
  local n = text:match("^%d+$") and tonumber(text)
  if n and n >= 1 and n <= 16 then
    VarMmText.value = tostring(n)
    Fnl_AskParam2Text(34, VarMmText, 0)
  else
    parameter.meldungen_zeigen({ SttRecMessungen.text .. ": \"" .. text .. "\" (1 ... 16)" }, FRecMM.title)
  end
end

-- Fields typed since the display was filled.
messmittel_getippt = {}

-- The position fields and their kinds of position editing: start, step,
-- a position added, end.
local positionsfelder = { { "EdtRec1", 1 }, { "EdtRec2", 2 }, { "EdtRec3", 3 }, { "EdtRec7", 8 } }

-- The typed fields reach the core, which keeps what it accepts; the
-- display then shows the positions again.
function messmittel_uebernehmen()
  for _, f in ipairs(positionsfelder) do
    if messmittel_getippt[f[1]] then
      VarMmText.value = _ENV[f[1]].content
      ISEditPosAnzMM(f[2], 0, VarMmText)
    end
  end
  if messmittel_getippt.EdtFwAnfahrt or messmittel_getippt.EdtFwUeberweg then
    VarFwWeg1.value, VarFwWeg2.value = EdtFwAnfahrt.content, EdtFwUeberweg.content
    Fnl_Fw_wege(2, VarFwWeg1, VarFwWeg2)
  end
  messungen_uebernehmen()
  messmittel_zeigen()
end

-- The column of the term chosen: column 1 for the terms 3 and 5 (the
-- method's keys name the terms: method 9 by number, method 10 as 6, 4, 5,
-- method 11 as 6, 5).
local function positionsspalte()
  local mv = Fnl_AskMessverfahren(Toleranzart)
  local art = VarMmArt.value
  local term = art
  if mv == 10 then term = ({ 6, 4, 5 })[art + 1] or 6 elseif mv ~= 9 then term = art ~= 0 and 5 or 6 end
  return (term == 3 or term == 5) and 1 or 0
end

-- The positions of the term chosen read from or written to a position file.
function positionsdatei(lesen)
  local spalte = positionsspalte()
  if FileEinAusLesen(FRecMM, 25, VarPosPfad, lesen and 1 or 0, VarPosTitel) ~= 1 then return end
  Fnl_MessPosDateien((lesen and 1 or 2) + 2 * spalte, VarPosPfad)
  if FRecMM.visible then messmittel_zeigen() end
end

-- A field of the display whose typing is noted for the take key.
local function getipptes_feld(name, x, y, breite)
  return edittext(name) { xleft = x, ytop = y, width = breite, height = 24, content = "",
                          on_change = function(self) messmittel_getippt[name] = true end }
end

-- The dialog's variables that only these screens use; the dialog declares
-- them with the windows.
local function variablen()
  return {
    variable "VarCsvDatei" { type = "string", value = "" },
    variable "VarSatzdatei" { type = "string", value = "" },
    variable "VarBlockOben" { type = "string", value = "" },
    variable "VarBlockUnten" { type = "string", value = "" },
    variable "VarBlockDritt" { type = "string", value = "" },
    variable "VarBlockText" { type = "string", value = "" },
    variable "VarSatzname" { type = "string", value = "" },
    variable "VarSatztitel" { type = "string", value = "" },
    variable "VarPruefmitteltext" { type = "string", value = "" },
  }
end

-- The position and term display of a measuring-means task.
function bildschirm.FRecMM()
  return (function()
    local w = {
      -- A position chosen can be removed with the list key.
      listbox "LstbPr" { xleft = 10, ytop = 10, width = 300, height = 200,
        on_select = function(self) PushRecL.sensitive = self.activeitem >= 1 end },
      -- The frame of the position list; the position objects stand beside
      -- it in the window, so that the modes that hide the frame still show
      -- their objects.
      groupbox "GboxW_Rec_Pos" { xleft = 320, ytop = 10, width = 370, height = 200, title = "" },
      getipptes_feld("EdtRec1", 330, 25, 100),
      statictext "SttRecMe_1" { xleft = 435, ytop = 25, width = 40, height = 24, text = "" },
      getipptes_feld("EdtRec2", 330, 55, 100),
      statictext "SttRecMe_2" { xleft = 435, ytop = 55, width = 40, height = 24, text = "" },
      statictext "SttRec1" { xleft = 485, ytop = 25, width = 100, height = 24, text = "" },
      statictext "SttRec2" { xleft = 485, ytop = 55, width = 100, height = 24, text = "" },
      getipptes_feld("EdtRec3", 330, 85, 100),
      statictext "SttRec3" { xleft = 485, ytop = 85, width = 100, height = 24, text = "" },
      statictext "SttRec3_Me" { xleft = 435, ytop = 85, width = 40, height = 24, text = "" },
      -- The position chosen in the list removed.
      pushbutton "PushRecL" { xleft = 595, ytop = 85, width = 80, height = 24, text = "L",
        on_select = function(self)
          if LstbPr.activeitem < 1 then return end
          VarMmText.value = ""
          ISEditPosAnzMM(4, LstbPr.activeitem, VarMmText)
          messmittel_zeigen()
        end },
      getipptes_feld("EdtRec7", 330, 115, 100),
      statictext "SttRecMe_7" { xleft = 435, ytop = 115, width = 40, height = 24, text = "" },
      statictext "SttRec7" { xleft = 485, ytop = 115, width = 100, height = 24, text = "" },
      -- The two directions choose among themselves only.
      groupbox "GboxRec12" { xleft = 322, ytop = 140, width = 366, height = 34, title = "",
        radiobutton "RdbnRec12_1" { xleft = 2, ytop = 5, width = 180, height = 24, text = "",
          on_select = function(self) ISEditPosAnzMM(6, 0, VarMmText) end },
        radiobutton "RdbnRec12_2" { xleft = 183, ytop = 5, width = 180, height = 24, text = "",
          on_select = function(self) ISEditPosAnzMM(7, 0, VarMmText) end },
      },
      groupbox "GboxW_Rec11_W" { xleft = 330, ytop = 175, width = 340, height = 30, title = "" },
      -- The unit of the positions, which the two distances show beside
      -- them already: hidden.
      statictext "SttImg_3" { xleft = 250, ytop = 220, width = 60, height = 24, text = "", visible = false },
      -- The task's range.
      statictext "SttRecBereich1" { xleft = 10, ytop = 246, width = 420, height = 20, text = "" },
      statictext "SttRecBereich2" { xleft = 10, ytop = 266, width = 420, height = 20, text = "" },
      -- The current term measured again, the instrument's task ended and
      -- evaluated, its chart, and the next task of the instrument.
      pushbutton "PushRecWdh" { xleft = 10, ytop = 440, width = 120, height = 28, text = "Repeat",
        on_select = function(self)
          Fnb_WiederholungMessmittel()
          ISRadioAnzMM(0)
        end },
      pushbutton "PushRecEnde" { xleft = 140, ytop = 440, width = 120, height = 28, text = "Ende",
        on_select = function(self)
          Fnv_AuswertungMessmittel()
          Fnl_EndeMessmittel(1)
          ISRadioAnzMM(0)
        end },
      pushbutton "PushRecGrafik" { xleft = 270, ytop = 440, width = 120, height = 28, text = "Grafik",
        on_select = function(self) messablauf.diagramm_zeigen() end },
      pushbutton "PushNextAEnde" { xleft = 400, ytop = 440, width = 120, height = 28, text = "Weiter",
        on_select = function(self)
          FRecMM.visible = false
          messablauf.messaufgabe_starten()
        end },
      -- The readings per point (taken with the OK key) and the chart switch
      -- (at once) of the task.
      statictext "SttRecMessungen" { xleft = 10, ytop = 480, width = 200, height = 24, text = "Messungen pro Punkt" },
      getipptes_feld("EdtRecMessungen", 215, 480, 50),
      checkbox "CbRecGrafik" { xleft = 290, ytop = 480, width = 150, height = 24, text = "Grafik",
        on_select = function(self)
          Fnv_SetParam(47, self.active and 1 or 0)
          self.active = Fnb_ChartOn() ~= 0
        end },
    }
    for k = 1, 5 do
      w[#w + 1] = radiobutton ("RdbnRec" .. k) { xleft = 10, ytop = 262 + 28 * k, width = 200, height = 24, text = "",
        on_select = function(self)
          VarMmArt.value = k - 1
          positionen_zeigen(k - 1)
        end }
      w[#w + 1] = statictext ("SttSpanne" .. k) { xleft = 220, ytop = 262 + 28 * k, width = 200, height = 24, text = "" }
    end
    for _, v in ipairs({
      gruppe("GboxW_RecUnten", "", 440, 220, 250, 175, {
        gruppe("GboxW_RecRahmen", "", 5, 5, 240, 165, {
          -- The travel distances of the dial-gauge test, each beside its
          -- caption: the approach (the larger) and the overtravel; the
          -- language's second overtravel caption has no value of its own.
          statictext "SttRec8" { xleft = 1, ytop = 1, width = 13, height = 5, text = "" },
          edittext "EdtFwAnfahrt" { xleft = 14, ytop = 1, width = 8, height = 5, content = "",
                                    on_change = function(self) messmittel_getippt.EdtFwAnfahrt = true end },
          statictext "SttFwAnfahrtMM" { xleft = 22, ytop = 1, width = 4, height = 5, text = "" },
          statictext "SttRec4" { xleft = 1, ytop = 7, width = 13, height = 5, text = "" },
          edittext "EdtFwUeberweg" { xleft = 14, ytop = 7, width = 8, height = 5, content = "",
                                     on_change = function(self) messmittel_getippt.EdtFwUeberweg = true end },
          statictext "SttFwUeberwegMM" { xleft = 22, ytop = 7, width = 4, height = 5, text = "" },
          statictext "SttRec9" { xleft = 1, ytop = 13, width = 26, height = 5, text = "", visible = false },
          -- A frame the start configuration gives its raster; nothing stands in
          -- it, so it stays hidden.
          groupbox "GboxW_Rec11" { xleft = 1, ytop = 26, width = 26, height = 6, title = "", visible = false },
        }),
      }),
      pushbutton "PushRecOK" { xleft = 525, ytop = 440, width = 88, height = 28, text = "OK",
                               on_select = function(self) messmittel_uebernehmen() end },
      pushbutton "PushRecAb" { xleft = 618, ytop = 440, width = 78, height = 28, text = "Abbruch",
                               on_select = schliesst("FRecMM") },
    }) do w[#w + 1] = v end
    -- The instrument kind and reference sizes of the task: their own window.
    w[#w + 1] = pushbutton "PushRecPruefmittel" { xleft = 440, ytop = 402, width = 160, height = 28,
                                                  text = "Pruefmittel", on_select = pruefmittel_oeffnen }
    return bedienfenster("FRecMM", "Messmittel", 100, 40, 700, 540, w)
  end)()
end

-- The instrument kind (0..6) and its reference sizes: the reference size,
-- the second reference size and the offset. Each field shows the value the
-- core keeps; a refused text shows the value kept before.
local pruefmittelfelder = { "EdtPmArt", "EdtPmMass", "EdtPmMass2", "EdtPmOffset" }

-- The texts last shown, so that only a changed field goes to the core (a
-- shown value is rounded to the display's decimals).
local pruefmittelgezeigt = {}

-- Hands the field's text to the core (an empty text only reads) and shows
-- the value kept; true when the core refused the text.
local function pruefmittelfeld(k, text)
  VarPruefmitteltext.value = text
  local r = Fnl_PruefmittelWert(k - 1, VarPruefmitteltext)
  pruefmittelgezeigt[k] = VarPruefmitteltext.value
  _ENV[pruefmittelfelder[k]].content = pruefmittelgezeigt[k]
  return r < 0
end

-- The instrument's identification: its identifier, the prefix and the
-- number part of its joined identifier, as the core holds them.
local kennungfelder = { "EdtPmKennung", "EdtPmNummer", "EdtPmPraefix" }
local kennunggezeigt = {}
local function kennung_zeigen()
  VarFenster1.value, VarFenster2.value, VarFenster3.value = "", "", ""
  Fnv_SetIdentifikation(2, VarFenster1, VarFenster2, VarFenster3)
  for k, v in ipairs({ VarFenster1, VarFenster2, VarFenster3 }) do
    kennunggezeigt[k] = (v.value:gsub("%s+$", ""))
    _ENV[kennungfelder[k]].content = kennunggezeigt[k]
  end
end

-- A changed identification goes to the core (the number part is cut so
-- that prefix and number fit the joined identifier); the fields then show
-- what the core keeps.
local function kennung_uebernehmen()
  local geaendert = false
  for k = 1, 3 do geaendert = geaendert or _ENV[kennungfelder[k]].content ~= kennunggezeigt[k] end
  if not geaendert then return end
  VarFenster1.value, VarFenster2.value, VarFenster3.value = EdtPmKennung.content, EdtPmNummer.content,
    EdtPmPraefix.content
  Fnv_SetIdentifikation(3, VarFenster1, VarFenster2, VarFenster3)
  kennung_zeigen()
end

function pruefmittel_oeffnen(self)
  for k = 1, #pruefmittelfelder do pruefmittelfeld(k, "") end
  kennung_zeigen()
  SttPmHinweis.text = ""
  FPruefmittel.visible = true
end

function bildschirm.FPruefmittel()
  return bedienfenster("FPruefmittel", "Pruefmittel", 200, 120, 420, 340, {
    statictext "SttPmArt" { xleft = 10, ytop = 10, width = 180, height = 24, text = "Pruefmittelart (0..6)" },
    edittext "EdtPmArt" { xleft = 200, ytop = 10, width = 120, height = 24, content = "" },
    statictext "SttPmMass" { xleft = 10, ytop = 40, width = 180, height = 24, text = "Bezugsmass" },
    edittext "EdtPmMass" { xleft = 200, ytop = 40, width = 120, height = 24, content = "" },
    statictext "SttPmMass2" { xleft = 10, ytop = 70, width = 180, height = 24, text = "Bezugsmass 2" },
    edittext "EdtPmMass2" { xleft = 200, ytop = 70, width = 120, height = 24, content = "" },
    statictext "SttPmOffset" { xleft = 10, ytop = 100, width = 180, height = 24, text = "Versatz" },
    edittext "EdtPmOffset" { xleft = 200, ytop = 100, width = 120, height = 24, content = "" },
    statictext "SttPmKennung" { xleft = 10, ytop = 130, width = 180, height = 24, text = "Kennung" },
    edittext "EdtPmKennung" { xleft = 200, ytop = 130, width = 200, height = 24, content = "" },
    statictext "SttPmPraefix" { xleft = 10, ytop = 160, width = 180, height = 24, text = "Praefix" },
    edittext "EdtPmPraefix" { xleft = 200, ytop = 160, width = 200, height = 24, content = "" },
    statictext "SttPmNummer" { xleft = 10, ytop = 190, width = 180, height = 24, text = "Nummer" },
    edittext "EdtPmNummer" { xleft = 200, ytop = 190, width = 200, height = 24, content = "" },
    statictext "SttPmHinweis" { xleft = 10, ytop = 230, width = 400, height = 24, text = "" },
    pushbutton "PushPmUebernehmen" { xleft = 10, ytop = 290, width = 120, height = 28, text = "Uebernehmen",
      on_select = function(self)
        local abgelehnt = false
        for k = 1, #pruefmittelfelder do
          local text = _ENV[pruefmittelfelder[k]].content
          if text ~= pruefmittelgezeigt[k] and pruefmittelfeld(k, text) then abgelehnt = true end
        end
        kennung_uebernehmen()
        SttPmHinweis.text = abgelehnt and FalscherWert.value or ""
      end },
    pushbutton "PushPmEnde" { xleft = 290, ytop = 290, width = 120, height = 28, text = "Schliessen",
                              on_select = schliesst("FPruefmittel") },
  })
end

-- The positions of the open gauge-block set and of the reference set.
function bildschirm.FSatzpositionen()
  return bedienfenster("FSatzpositionen", "Endmasssatz", 100, 60, 700, 520, {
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
    -- A reference block typed (nominal size, deviation in micrometres) goes
    -- into the reference set.
    edittext "EdtRefNenn" { xleft = 240, ytop = 450, width = 70, height = 24, content = "" },
    edittext "EdtRefAbw" { xleft = 315, ytop = 450, width = 70, height = 24, content = "" },
    pushbutton "PushRefBlock" { xleft = 390, ytop = 450, width = 75, height = 26, text = "+ Ref.",
      on_select = function(self)
        VarBlockNenn.value = EdtRefNenn.content
        VarBlockAbw.value = EdtRefAbw.content ~= "" and EdtRefAbw.content or "0"
        VarBlockText.value = ""
        GNEditPosSet(21, 0, VarBlockNenn, VarBlockAbw, VarBlockText, VarBlockDritt)
      end },
    -- The readings taken of each block.
    statictext "SttSatzWdh" { xleft = 10, ytop = 420, width = 120, height = 24, text = "Messungen" },
    edittext "EdtSatzWdh" { xleft = 135, ytop = 420, width = 50, height = 24, content = "" },
    pushbutton "PushSatzWdh" { xleft = 190, ytop = 420, width = 40, height = 24, text = "OK",
      on_select = function(self)
        EdtSatzWdh.content = tostring(Fnl_SatzParam(1, tonumber(EdtSatzWdh.content) or 0))
      end },
    listbox "LstbSatz" { xleft = 10, ytop = 10, width = 220, height = 400 },
    popup "Pp_Ref" { xleft = 240, ytop = 420, width = 220, height = 24 },
  })
end

-- Values taken from a CSV file: the file's sections, the rows of the
-- section chosen and which rows are taken.
function bildschirm.FCsv()
  return bedienfenster("FCsv", "CSV", 100, 60, 640, 520, {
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
  })
end

return bausteine.modul("messmittel.lua", {
  variablen = variablen,
  messmittel_zeigen = messmittel_zeigen,
  positionsdatei = positionsdatei,
  satzfenster_ab = satzfenster_ab,
  stiftnormal_waehlen = stiftnormal_waehlen,
})
