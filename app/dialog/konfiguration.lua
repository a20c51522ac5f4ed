-- Configuration screens: the tables of setting standards, contact balls and
-- measuring forces, the set list and the set windows of wires, balls, gauge
-- blocks, check-pin standards and gear balls, and the probe, ring, stylus,
-- correction, calliper, calibration and force-list windows.
--
-- Map of this file, in order: the set windows' shared parts (the typed
-- fields of the open set, the set window and table builders, opening a
-- table and the set list); the probe tables; the measuring-force check
-- table; the operator names; the correction tables with their axis offset;
-- the configuration window; the setting standards (both tables); the
-- variables of these screens; the window builders bildschirm.FConf1,
-- FConf4, FConf7, FConf5_6 and FConf6; the intermediate gauge block; the
-- sine table and its window FConfSinus; FConf2; the ball sets' flags and
-- FConf5; the check-pin standards and FConf13; FConf10; at the end the
-- file's table.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, fenster, fensteroeffner, getippte_zahl, gruppe, meldung, meldungen, mit_kindern,
    ohne_blanks, schliesst, tasten, teile, verbinde, verborgene_texte, zeilen = bausteine.bedienfenster,
    bausteine.bildschirm, bausteine.fenster, bausteine.fensteroeffner, bausteine.getippte_zahl, bausteine.gruppe,
    bausteine.meldung, bausteine.meldungen, bausteine.mit_kindern, bausteine.ohne_blanks, bausteine.schliesst,
    bausteine.tasten, bausteine.teile, bausteine.verbinde, bausteine.verborgene_texte, bausteine.zeilen
local messablauf = bausteine.modul("messablauf.lua")
local parameter = bausteine.modul("parameter.lua")
-- The functions other screens call, handed out in the table this file returns.
local einstellnormale_zeigen, konfigurationsfenster, korrektur_oeffnen, korrekturachse, satzliste,
    sinustisch_zeigen, tabelle_oeffnen

-- The functions and tables of this file that no other screen uses.
local endmass_getippt, kwgetippt, messkraft, sinus_getippt, sinus_gezeigt, sinustisch, stiftnormale, zwischenendmass
local satzfeld_getippt, satzwerte_uebernehmen, satz_sortieren, tastertabelle_zeigen, tastereintrag_hinzu
local messkraft_zeigen, messkraft_uebernehmen, bediener_zeigen, bediener_speichern
local korrekturwerte_uebernehmen, achsversatz_nehmen, normale1, normal1_hinzu
local zwischenendmass_schalten
local endmass_eingeben, sinustisch_speichern, kugelsatzflags_zeigen, kugelsatzflags_setzen
local stiftnormale_oeffnen

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- The band along the top of a titled group box that its title takes
-- (pixels): the group's objects stand below it.
local titelband = 22
-- The characters of a setting standard's gauge number that its table keeps.
local normalnamenlaenge = 13

-- Choice and parameter screens: a unit button of a set window shows the
-- open set in its unit.
local function satzeinheit(self)
  ISSetSort(VarSatzArt.value, 0, 4)
end

-- The value fields of the open set typed since its values went to the
-- core last.
local satzgetippt = {}
function satzfeld_getippt(self) satzgetippt[#satzgetippt + 1] = self end

-- Hands the typed diameters of the open set to the core's edit list, each
-- with its number (the field's userdata); each field then shows the line
-- the core made of it (a refused value shows as 0).
function satzwerte_uebernehmen()
  local felder = satzgetippt
  satzgetippt = {}
  for _, f in ipairs(felder) do
    VarDrahttext.value = f.content
    Fnv_DrahtKugelEingabe(f.userdata, VarDrahttext)
    f.content = VarDrahttext.value
  end
end

-- The sort key of a set window: the typed values first, then the core
-- sorts and compacts the set's values, which the fields show again.
function satz_sortieren()
  satzwerte_uebernehmen()
  ISSetSort(VarSatzArt.value, 0, 3)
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
  -- The check-pin standards take their values through their list.
  local getippt = stamm ~= "C13" and satzfeld_getippt or nil
  for k = 1, felder do
    w[#w + 1] = edittext ("Edt" .. stamm .. "_" .. k) { xleft = 10 + 180 * ((k - 1) // 20),
      ytop = 20 + 30 * ((k - 1) % 20 + 1), width = 160, height = 24, content = "", userdata = k,
      on_change = getippt }
  end
  -- The store button below the value fields, clear of the objects a
  -- window adds beside them.
  w[#w + 1] = pushbutton (speichertaste or ("Push" .. stamm .. "_OK")) { xleft = 10, ytop = 655, width = 160, height = 28,
    text = "Speichern",
    on_select = function(self)
      satzwerte_uebernehmen()
      ISSetSort(VarSatzArt.value, 0, 2)
      parameter.parameterzeilen_erneuern()
      _ENV["FConf" .. stamm:sub(2)].visible = false
    end }
  return w
end

-- Choice and parameter screens: a table of the core's editors (measuring
-- forces, contact balls, setting standards). Field k of the stem shows the
-- editor's line k (field 1 the count), row r has its unit label r and, from
-- row 3, its row label r + 2; the two unit buttons, a check button, a sort
-- and a store button. The check button hands every field typed since the
-- last check to the core (pruefen(field)), the store button does so before
-- the table is stored; a value the core does not keep as typed is told.
-- aufruf(action, field) calls the table's callback; the unit buttons change
-- the unit with the caption of the button chosen.
local function tabellenfelder(t)
  -- The window's raster (characters and lines, set by the start
  -- configuration) places the group; its own raster 1 places its objects.
  -- The start configuration shrinks the window's raster with the screen
  -- but not the group's objects, so the group is sized in the raster of
  -- the smallest screen (800 of 1024 points) and holds them on every one.
  local xr, yr = t.raster[1], t.raster[2]
  local function teile(px, r) return (px + r - 1) // r end
  local function klein(r) return r * 800 // 1024 end
  local breite = t.zweite and 510 or 350
  -- A group with a title keeps the band along its top for it: its
  -- objects start below the title.
  local oben = (t.titel and t.titel ~= "") and titelband or 0
  local hoehe = oben + 5 + 22 * t.zeilen + 25
  local g = { xleft = teile(10, xr), ytop = teile(30, yr), width = teile(breite, klein(xr)),
              height = teile(hoehe, klein(yr)),
              xraster = 1, yraster = 1, title = t.titel or "" }
  -- The fields typed since their values went to the core last, by number.
  local getippt = {}
  local function feld(name, x, y, nummer)
    return edittext (name) { xleft = x, ytop = y, width = 90, height = 20, content = "", userdata = nummer,
      on_change = function(self) getippt[self.userdata] = self end }
  end
  -- Hands the typed fields to the core in the order of their numbers (the
  -- count first); each field then shows what the core kept. A value that is
  -- no number, or that the core did not keep (it differs from the text
  -- shown by more than the shown text's last digit rounds, or a count that
  -- is not the whole number typed), is told once.
  local function getippte_pruefen()
    local nummern = {}
    for n in pairs(getippt) do nummern[#nummern + 1] = n end
    table.sort(nummern)
    local felder = getippt
    getippt = {}
    local falsch = false
    for _, n in ipairs(nummern) do
      local wert = getippte_zahl(felder[n].content)
      t.pruefen(n)
      local gezeigt = ohne_blanks(felder[n].content)
      local stellen = #(gezeigt:match("[.,](%d*)$") or "")
      local behalten = getippte_zahl(gezeigt)
      -- The count is a whole number: a fraction typed is not kept.
      local grenze = n == 1 and 0 or 0.5 * 10 ^ -stellen
      if wert == nil or behalten == nil or math.abs(behalten - wert) > grenze then falsch = true end
    end
    if falsch then meldung(FalscherWert, _ENV[t.stamm].title) end
  end
  -- The count (field 1) with its caption where the table has one.
  if t.anzahl then
    g[#g + 1] = statictext (t.anzahl) { xleft = 5, ytop = oben + 5, width = 100, height = 20, text = "Anzahl:" }
  end
  g[#g + 1] = feld(t.wert .. "1", 110, oben + 5, 1)
  for r = 1, t.zeilen do
    local y = oben + 5 + 22 * r
    if r >= 3 or t.alle_zeilen then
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
  g[#g + 1] = radiobutton (t.knopf1) { xleft = x, ytop = oben + 5, width = 80, height = 20, text = "", active = true,
                                       on_select = einheit_gewaehlt }
  g[#g + 1] = radiobutton (t.knopf2) { xleft = x, ytop = oben + 27, width = 80, height = 20, text = "",
                                       on_select = einheit_gewaehlt }
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_P") { xleft = x, ytop = oben + 60, width = 80, height = 24, text = "Pruefen",
    on_select = function(self) getippte_pruefen() end }
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_Sort") { xleft = x, ytop = oben + 90, width = 80, height = 24, text = "Sortieren",
    on_select = function(self) t.aufruf(3, 0) end }
  g[#g + 1] = pushbutton ("Push" .. t.stamm .. "_OK") { xleft = x, ytop = oben + 120, width = 80, height = 24, text = "OK",
    on_select = function(self)
      getippte_pruefen()
      t.aufruf(1, 0)
      parameter.parameterzeilen_erneuern()
    end }
  return groupbox ("Gbox" .. t.stamm .. "_Tab") (g)
end

-- Choice and parameter screens: a table window opened from the menu: the
-- editor loads its table (laden), then the window shows.
function tabelle_oeffnen(fenster, laden)
  laden()
  fenster.visible = true
end

-- The set list of a set type (0 wires, 1 balls, 2 gauge blocks, 3 gear
-- balls, 4 stylus constants, 5 gear rolls, 6 check-pin standards).
function satzliste(art)
  VarSatzArt.value = art
  ISSortiment(art, 0, 0)
  FConf5_6.visible = true
end

-- Configuration: probe and ring tables, contact balls, stylus, axis
-- corrections, callipers, gear balls, calibration and the force list.
-- The probe tables of the measuring means: the T-probes (kinds 41 to 46:
-- load, millimetres, inches, insert, delete, store) with diameter d,
-- height h and name, and the accessory kits (51 to 56) with K, H and B.
-- The core's list shows the table; a typed entry is added, the entry chosen
-- deleted, the table stored.
local tastertabellen = {
  T = { basis = 40, aufruf = function(...) return GNVelkarTaster(...) end, felder = { "d", "h", "" } },
  T2 = { basis = 50, aufruf = function(...) return GNVelkarSet(...) end, felder = { "K", "H", "B" } },
}
-- Calls the table's editor with action a (1..6) on entry n; the fields
-- typed go in as value, second and third text (the name or B second).
local function tasteraktion(kennung, a, n)
  local t = tastertabellen[kennung]
  t.aufruf(t.basis + a, n or 0, VarTasterWert, VarTasterText2, VarTasterText3)
end
-- Opens a probe table: loaded, shown in the unit the table keeps.
function tastertabelle_zeigen(kennung)
  tasteraktion(kennung, 1)
  _ENV["FConf1_" .. kennung].visible = true
end
-- Adds the entry typed: a value that is not a number above 0 and up to
-- 9999.9 (and for the T-probes a height likewise) gets the message and the
-- table stays as it was.
function tastereintrag_hinzu(kennung)
  local w = getippte_zahl(_ENV["EdtFConf1_W1_" .. kennung].content)
  local h = getippte_zahl(_ENV["EdtFConf1_W2_" .. kennung].content)
  if not w or w <= 0 or w > 9999.9 or not h or (kennung == "T" and (h <= 0 or h > 9999.9)) then
    meldung(FalscherWert, _ENV["FConf1_" .. kennung].title)
    return
  end
  VarTasterWert.value = tostring(w)
  if kennung == "T" then
    VarTasterText2.value = EdtFConf1_W3_T.content
    VarTasterText3.value = tostring(h)
  else
    VarTasterText2.value = (EdtFConf1_W3_T2.content:gsub(",", "."))
    VarTasterText3.value = tostring(h)
  end
  tasteraktion(kennung, 4)
  for k = 1, 3 do
    local f = _ENV["EdtFConf1_W" .. k .. "_" .. kennung]
    if f then f.content = "" end
  end
end
local function tastertabellenfenster(name, kennung, zeilen_texte)
  local liste = "LstbFConf1_" .. kennung
  local t = tastertabellen[kennung]
  local eingaben = {}
  for k = 1, 3 do
    if kennung == "T2" or k < 3 then
      eingaben[#eingaben + 1] = statictext ("SttFConf1_W" .. k .. "_" .. kennung) { xleft = 10 + 130 * (k - 1),
        ytop = 250, width = 30, height = 22, text = t.felder[k] }
    end
    eingaben[#eingaben + 1] = edittext ("EdtFConf1_W" .. k .. "_" .. kennung) { xleft = 40 + 130 * (k - 1),
      ytop = 250, width = 90, height = 22, content = "" }
  end
  return fenster(name, 100, 60, 600, 420, verbinde(zeilen(10, 10, 200, 300, zeilen_texte),
    teile(330, 10, 120, 24, 0, 2, {
      { R, "RdbnC1_1_" .. kennung, "mm", { active = true,
          on_select = function(self) if self.active then tasteraktion(kennung, 2) end end } },
      { R, "RdbnC1_2_" .. kennung, "inch", { on_select = function(self) if self.active then tasteraktion(kennung, 3) end end } } }),
    { listbox (liste) { xleft = 10, ytop = 70, width = 570, height = 170 } },
    eingaben,
    tasten(10, 360, {
    { "PushFConf1_H_" .. kennung, "Hinzu", function(self) tastereintrag_hinzu(kennung) end },
    { "PushFConf1_Ggg_" .. kennung, "Loeschen", function(self)
        if _ENV[liste].activeitem >= 1 then tasteraktion(kennung, 5, _ENV[liste].activeitem) end
      end },
    { "PushFConf1_OK_" .. kennung, "Speichern", function(self)
        tasteraktion(kennung, 6)
        _ENV[name].visible = false
      end },
    { "PushFConf1_Ab_" .. kennung, "Abbruch", schliesst(name) } })))
end

-- The check table of the measuring-force instrument: action 0 rebuilds it
-- for the configured forces, 1 stores it, 2 shows the row's set, 3 takes
-- the four values typed (the core puts the limits in order, keeps the value
-- between them and an allowance within 0 to 0.05).
function messkraft(aktion)
  local zeile = math.max(PopC12_Zeile.activeitem, 1)
  local satz = RdbnC12_2.active and 1 or 0
  for k = 1, 4 do _ENV["VarKraft" .. k].value = _ENV["EdtC12_" .. k].content end
  Fnl_Mahr828Messkraft(aktion, VarKraft1, VarKraft2, VarKraft3, VarKraft4, zeile, satz)
  for k = 1, 4 do _ENV["EdtC12_" .. k].content = ohne_blanks(_ENV["VarKraft" .. k].value) end
end
function messkraft_zeigen()
  PopC12_Zeile.activeitem = 1
  RdbnC12_1.active = true
  messkraft(0)
  FConf12.visible = true
end
-- Four values typed that are not all numbers get the message; the row
-- shows its old values again.
function messkraft_uebernehmen()
  for k = 1, 4 do
    if not getippte_zahl(_ENV["EdtC12_" .. k].content) then
      meldung(FalscherWert, FConf12.title)
      messkraft(2)
      return
    end
  end
  messkraft(3)
end

-- The operator names (kinds 31 to 36 of the ring-standard editor): a typed
-- name is added, the name chosen deleted; storing makes the name chosen
-- the task's operator when the operator box is ticked, else keeps the
-- task's operator.
local function bedieneraktion(a, n)
  GNRingNormale(30 + a, n or 0, VarTasterWert, VarTasterText2, VarTasterText3)
end
function bediener_zeigen()
  bedieneraktion(1)
  Cb_Operator.active = false
  FConf1_Op.visible = true
end
function bediener_speichern()
  local n = 0
  if Cb_Operator.active then
    n = LstbFConf1_Op.activeitem
  else
    Fnl_AskParam2Text(37, VarAbfrage, 0)
    local jetzt = VarAbfrage.value:gsub("%s+$", "")
    for k = 1, LstbFConf1_Op.itemcount do
      if (LstbFConf1_Op:get("content", k) or ""):gsub("%s+$", "") == jetzt then n = k end
    end
  end
  if n < 1 then
    meldung(FalscherWert, FConf1_Op.title)
    return
  end
  bedieneraktion(6, n)
  FConf1_Op.visible = false
end

-- The correction values typed since they went to the core last (by row).
kwgetippt = {}

-- The settings commands that take the axis offset of a correction table
-- (the editor's axis 1 the X axis, 2 the second axis); the other tables
-- have none.
local achsversatzbefehl = { [1] = 45, [2] = 56 }

-- The axis offset key: the offset of the open table's axis grows by the
-- value the axis showed last (the X axis the measured-value display, the
-- second axis its own), and the table's positions count from the place
-- the axis stood then.
function achsversatz_nehmen()
  local befehl = achsversatzbefehl[VarKwAchse.value]
  if befehl then Fnv_SetParam(befehl, 0) end
end

-- The axis whose correction table the axis choice names (0 when none is
-- chosen).
function korrekturachse()
  for k = 0, 4 do
    if _ENV["RdbnC9_A_" .. k].active then return k end
  end
  return 0
end

-- Hands the typed correction values to the core's edit copy, each by its
-- number in the table; each field then shows the value kept (a value
-- beyond the table's limit becomes 0).
function korrekturwerte_uebernehmen()
  local zeilen = kwgetippt
  kwgetippt = {}
  for k = 1, 11 do
    if zeilen[k] then
      local feld = _ENV["EdtC9_" .. k]
      VarFenster1.value = feld.content
      Fnv_KorrEinzelwert(KwStart.value + k, VarFenster1)
      feld.content = VarFenster1.value
    end
  end
end

-- Opens the correction table of an axis (table 0 to 5; the editor counts
-- the axes from 1): the core loads it into its edit copy, the window shows
-- the axis name, the spacing, start and count of the stored table and its
-- first eleven values.
function korrektur_oeffnen(achse)
  VarKwAchse.value = achse + 1
  kwgetippt = {}
  Fnv_KorrWerte(VarKwAchse.value, 0, VarKwName, VarKwKoeff, VarKwProp, VarKwAnzahl)
  SttC9_7.text = VarKwName.value
  VarKwTabelle.value = achse
  Fnv_KorrAbstand(VarFenster2, VarFenster3, VarFenster4, VarKwTabelle, VarKwPosition, VarKwAnzahl)
  SttC9_abst.text = VarFenster2.value
  SttC9_von.text = VarFenster3.value
  SttC9_anz.text = VarFenster4.value
  KwStart.value = 0
  ISNextKwBlock(0)
  PushC9_Versatz.sensitive = achsversatzbefehl[VarKwAchse.value] ~= nil
  FConf9.visible = true
end

fensteroeffner.FConf9 = function() korrektur_oeffnen(korrekturachse()) end

function konfigurationsfenster()
  local korrektur = {}
  for k = 1, 11 do
    korrektur[#korrektur + 1] = statictext ("StFConf9_N" .. k) { xleft = 1, ytop = k - 1, width = 7, height = 1, text = "" }
    korrektur[#korrektur + 1] = edittext ("EdtC9_" .. k) { xleft = 9, ytop = k - 1, width = 12, height = 1, content = "",
                                                           on_change = function(self) kwgetippt[k] = true end }
    korrektur[#korrektur + 1] = statictext ("STFConf9_Me_" .. k) { xleft = 22, ytop = k - 1, width = 5, height = 1,
                                                                   text = "mm" }
  end
  local einheiten = {}
  for k = 12, 22 do
    einheiten[#einheiten + 1] = statictext ("STFConf9_Me_" .. k) { xleft = 5, ytop = 5 + 22 * (k - 12), width = 40,
                                                                   height = 20, text = "" }
  end
  return {
    -- What the probe tables and the operator names hand to their editor.
    variable "VarTasterWert" { type = "string", value = "" },
    variable "VarTasterText2" { type = "string", value = "" },
    variable "VarTasterText3" { type = "string", value = "" },
    variable "VarKraft1" { type = "string", value = "" },
    variable "VarKraft2" { type = "string", value = "" },
    variable "VarKraft3" { type = "string", value = "" },
    variable "VarKraft4" { type = "string", value = "" },
    tastertabellenfenster("FConf1_T", "T", { { "SttFConf1_2_T", "Anzahl" }, { "SttFConf1_5_T", "Taster" } }),
    tastertabellenfenster("FConf1_T2", "T2", { { "SttFConf1_2_T2", "Anzahl" } }),
    fenster("FConf1_Op", 100, 60, 600, 420, verbinde(
      zeilen(10, 10, 200, 300, { { "SttFConf1_1_Op", "Ringnormale" }, { "SttFConf1_2_Op", "Anzahl" },
                                 { "SttFConf1_3_Op", "Normal" } }),
      { listbox "LstbFConf1_Op" { xleft = 220, ytop = 10, width = 360, height = 230 },
        edittext "EdtFConf1_Op" { xleft = 10, ytop = 250, width = 260, height = 22, content = "" } },
      teile(280, 250, 200, 24, 0, 1, { { C, "Cb_Operator", "Pruefer" } }),
      tasten(10, 360, { { "PushFConf1_H_Op", "Hinzu", function(self)
                          local name = ohne_blanks(EdtFConf1_Op.content)
                          if name == "" or #name > 25 then
                            meldung(FalscherWert, FConf1_Op.title)
                            return
                          end
                          VarTasterWert.value = name
                          bedieneraktion(4)
                          EdtFConf1_Op.content = ""
                        end },
                        { "PushFConf1_Ggg_Op", "Loeschen", function(self)
                          if LstbFConf1_Op.activeitem >= 1 then bedieneraktion(5, LstbFConf1_Op.activeitem) end
                        end },
                        { "PushFConf1_OK_Op", "Speichern", function(self) bediener_speichern() end },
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
      zeilen(340, 60, 190, 100, { { "SttC9_2", "Bezeichnung" }, { "SttC9_3", "Abstand" }, { "SttC9_4", "Anzahl" },
                                  { "SttC9_7", "" }, { "SttC9_abst", "Abstand" }, { "SttC9_anz", "Anzahl" },
                                  { "SttC9_von", "von" } }),
      -- Store: the typed values and then the whole table into the core's
      -- correction table of the axis. The axis offset: see achsversatz.
      tasten(10, 400, { { "PushC9_Sp", "Speichern", function(self)
                          korrekturwerte_uebernehmen()
                          Fnv_KorrWerte(VarKwAchse.value, 1, VarKwName, VarKwKoeff, VarKwProp, VarKwAnzahl)
                          FConf9.visible = false
                        end },
                        { "PushC9_Ab", "Abbruch", schliesst("FConf9") },
                        { "PushC9_Versatz", "Achsversatz", function(self) achsversatz_nehmen() end } }),
      -- Eleven values at a time: the block before and the block after.
      teile(340, 250, 140, 26, 0, 2, {
        { P, "PushKwZurueck", "<<", { on_select = function(self)
            korrekturwerte_uebernehmen()
            KwStart.value = KwStart.value >= 11 and KwStart.value - 11 or 0
            ISNextKwBlock(KwStart.value)
          end } },
        { P, "PushKwWeiter", ">>", { on_select = function(self)
            korrekturwerte_uebernehmen()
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
      tasten(10, 300, { { "PushC9A_OK", "OK", function(self)
                          FConf9_A.visible = false
                          korrektur_oeffnen(korrekturachse())
                        end } }))),
    fenster("FConf91", 120, 80, 560, 260, verbinde(
      zeilen(10, 10, 500, 10, { { "SttC91_1", "Messschieber" }, { "SttC91_2", "" }, { "SttC91_3", "" },
                                { "SttC91_4", "" }, { "SttC91_5", "" } }),
      -- The calliper window holds no table of the core to store: its store
      -- key, named by the dialog texts, stays hidden.
      tasten(10, 200, { { "PushC91_Ab", "Abbruch", schliesst("FConf91") } }),
      { pushbutton "PushC91_Sp" { xleft = 140, ytop = 200, width = 120, height = 28, text = "Speichern",
                                  visible = false, sensitive = false } })),
    fenster("FConf11", 150, 100, 460, 180, verbinde(
      zeilen(10, 10, 400, 10, { { "SttFConf11_1", "Kalibrierung" } }),
      tasten(10, 120, { { "PushFConf11_OK", "OK", schliesst("FConf11") },
                        { "PushFConf11_Ab", "Abbruch", schliesst("FConf11") } }))),
    -- The check table of the measuring-force instrument: for the force of
    -- the row chosen and its set 1 or 2, the lower and upper limit, the
    -- value and the allowance.
    fenster("FConf12", 120, 80, 600, 380, verbinde(
      zeilen(10, 10, 240, 250, { { "SttC12_1", "Messkraefte" } }),
      zeilen(10, 44, 240, 250, { { "SttC12_5", "" }, { "SttC12_6", "" }, { "SttC12_3", "" }, { "SttC12_4", "" },
                                 { "SttC12_8", "" }, { "SttC12_9", "" } }, 32),
      {
        popup "PopC12_Zeile" { xleft = 260, ytop = 44, width = 120, height = 24,
                               items = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" },
                               on_select = function(self) messkraft(2) end },
      },
      teile(260, 76, 60, 22, 0, 2, {
        { R, "RdbnC12_1", "1", { active = true, on_select = function(self) messkraft(2) end } },
        { R, "RdbnC12_2", "2", { on_select = function(self) messkraft(2) end } } }),
      teile(260, 108, 120, 22, 32, 1, { { E, "EdtC12_1" }, { E, "EdtC12_2" }, { E, "EdtC12_3" }, { E, "EdtC12_4" } }),
      verborgene_texte({ { "SttC12_7", "" } }),
      tasten(10, 320, { { "PushC12_Ueb", "Uebernehmen", function(self) messkraft_uebernehmen() end },
                        { "PushC12_Sp", "Speichern", function(self)
                          messkraft(1)
                          FConf12.visible = false
                        end },
                        { "PushC12_Ab", "Abbruch", schliesst("FConf12") } }))),
    fenster("FCorr", 150, 100, 460, 160, verbinde(
      zeilen(10, 10, 400, 10, { { "SttCorr_1", "Korrektur" } }),
      tasten(10, 100, { { "PushCorr_Ab", "Zurueck", schliesst("FCorr") } }))),
  }
end

-- The sort key of a set window, beside its store key.
local function sortiertaste(stamm)
  return teile(180, 600, 100, 28, 0, 1, { { P, "Push" .. stamm .. "_Sort", "Sortieren",
                                           { on_select = function(self) satz_sortieren() end } } })
end

-- The table switch of the setting standards: table 1, table 2 (the one the
-- measuring-means configuration works on when no screen chose), and the
-- unit (0 mm, 1 inch) of the table chosen.
local normaltabelle = { befehl_tabelle1 = 2, befehl_tabelle2 = 1, abfrage_einheit = 31 }
-- An action on setting-standard table 1 (21 load, 24 insert, 25 delete,
-- 26 store): the table switch chooses table 1 first; the unit of table 1
-- then shows beside its list, and the switch goes back to table 2.
function normale1(aktion, eintrag)
  Fnv_SetParam(normaltabelle.befehl_tabelle1, 0)
  GNRingNormale(aktion, eintrag, VarNormWert, VarNormName, VarNormZweit)
  local zoll = Fnl_AskParam2Text(normaltabelle.abfrage_einheit, VarAbfrage, 0) == 1
  SttFConf1_Einheit_J.text = messablauf.abfrage_text(155, zoll and 2 or 1)
  Fnv_SetParam(normaltabelle.befehl_tabelle2, 0)
end

-- The typed size added to setting-standard table 1 with the gauge number
-- typed (its identification, at most 13 characters). A size the table does
-- not take (none, not above 0, too large, or the table full with its 100
-- standards) is told, and the table stays as it was.
function normal1_hinzu()
  local vorher = LstbFConf1_J.itemcount
  VarNormWert.value = EdtFConf1_Wert_J.content
  VarNormName.value = ohne_blanks(EdtFConf1_Name_J.content)
  VarNormZweit.value = "0"
  normale1(24, 0)
  if LstbFConf1_J.itemcount == vorher then
    meldung(FalscherWert, FConf1.title)
    return
  end
  PushFConf1_GggJ.sensitive = true
  EdtFConf1_Wert_J.content = ""
  EdtFConf1_Name_J.content = ""
end

-- Opens the setting standards: table 2 in the fields, table 1 in its list.
function einstellnormale_zeigen()
  tabelle_oeffnen(FConf1, function()
    ISElKontakt(2, 0, 1, VarNormaleinheit)
    normale1(21, 0)
  end)
end

-- The probe tables, the operator names and the force check table open
-- loaded.
fensteroeffner.FConf12 = messkraft_zeigen
fensteroeffner.FConf1_T = function() tastertabelle_zeigen("T") end
fensteroeffner.FConf1_T2 = function() tastertabelle_zeigen("T2") end
fensteroeffner.FConf1_Op = bediener_zeigen

-- The dialog's variables that only these screens use; the dialog declares
-- them with the windows.
local function variablen()
  return {
    variable "VarNormaleinheit" { type = "string", value = "" },
    variable "KwStart" { type = "integer", value = 0 },
    variable "VarNormWert" { type = "string", value = "" },
    variable "VarNormName" { type = "string", value = "" },
    variable "VarNormZweit" { type = "string", value = "" },
    variable "VarKwAchse" { type = "integer", value = 0 },
    variable "VarKwTabelle" { type = "integer", value = 0 },
    variable "VarKwPosition" { type = "integer", value = 0 },
    variable "VarKwAnzahl" { type = "integer", value = 0 },
    variable "VarKwName" { type = "string", value = "" },
    variable "VarKwKoeff" { type = "string", value = "" },
    variable "VarKwProp" { type = "string", value = "" },
    variable "VarStiftName" { type = "string", value = "" },
    variable "VarStiftWert" { type = "string", value = "" },
    variable "VarStiftSchritt" { type = "string", value = "" },
    variable "VarStiftEinheit" { type = "integer", value = 0 },
    variable "VarStiftSatz" { type = "integer", value = 1 },
    variable "VarKugelflag1" { type = "integer", value = 1 },
    variable "VarKugelflag2" { type = "integer", value = 0 },
    variable "VarSatzArt" { type = "integer", value = 0 },
    variable "VarDrahttext" { type = "string", value = "" },
    variable "VarZwEin" { type = "integer", value = 0 },
    variable "VarZwZweit" { type = "integer", value = 0 },
    variable "VarZwGroesse" { type = "string", value = "" },
    variable "VarZwGrenze" { type = "string", value = "" },
    variable "VarSinus" { type = "string", value = "" },
    variable "VarSinusEinheit" { type = "string", value = "" },
  }
end

function bildschirm.FConf1()
  -- The window keeps its size on every screen while its raster shrinks
  -- with it: each group is sized in the raster of the smallest screen.
  return bedienfenster("FConf1", "Einstellnormale", 10, 10, 790, 580, {
    -- The setting standards and the lists of the measuring-means tables.
    -- Each table is named as the methods use it: the fields hold
    -- setting-standard table 2, the reference standards (the set-up check's
    -- "Bezugsnormal") of the ring and probe methods; the list holds table
    -- 1, the setting standards of the plug methods (thread plugs over
    -- wires, outer sizes).
    -- Every row of the table has its caption (standard 1 to 10), and so
    -- has the count.
    tabellenfelder { stamm = "FConf1", wert = "EdtFConf1_", einheit = "SttFConfm1_", zeile = "SttFConf1_",
      alle_zeilen = true, anzahl = "SttFConf1_2",
      titel = "Bezugsnormale: Ring- und Tasterverfahren",
      knopf1 = "RdbnC1_1_J", knopf2 = "RdbnC1_2_J", zeilen = 10, variable = "VarNormaleinheit", raster = { 10, 16 },
      aufruf = function(a, f) ISElKontakt(2, a, f, VarNormaleinheit) end,
      pruefen = function(n) ISElKontakt(2, 2, n, VarNormaleinheit) end },
    -- The lists of the measuring-means tables, beside the table (in the
    -- window's raster; the group's own raster is 1).
    groupbox "GboxFConf1_Listen" { xleft = 51, ytop = 2, width = 28, height = 28, xraster = 1, yraster = 1,
      title = "Einstellnormale: Dornverfahren",
      listbox "LstbFConf1_J" { xleft = 5, ytop = titelband + 5, width = 186, height = 70 },
      -- Stores table 1 with the sizes just added and keeps the screen; its
      -- editor makes the key insensitive again after every other action.
      pushbutton "PushFConf1_GggJ" { xleft = 5, ytop = titelband + 80, width = 140, height = 26, text = "Uebernehmen",
        on_select = function(self)
          normale1(26, 0)
          self.sensitive = false
        end },
      -- The unit of table 1 as the core holds it.
      statictext "SttFConf1_Einheit_J" { xleft = 150, ytop = titelband + 83, width = 41, height = 20, text = "" },
    },
    gruppe("GboxFConf1_J", "", 1, 30, 78, 6, verbinde(
    -- The language's captions of a standard's details (its number,
    -- expansion coefficient, count): the list holds the sizes and the
    -- gauge numbers, so they have no value here and stay hidden.
    teile(5, 3, 170, 20, 0, 3, { { T, "SttFConf1_1_J", "Einstellnormale", { visible = false } },
                                 { T, "SttFConf1_3_J", "", { visible = false } },
                                 { T, "SttFConf1_4_J", "", { visible = false } } }),
    {
      statictext "SttFConf1_6_J" { xleft = 130, ytop = 25, width = 155, height = 20, text = "", visible = false },
      statictext "SttFConf1_2_J" { xleft = 5, ytop = 25, width = 120, height = 20, text = "", visible = false },
    },
    -- Setting-standard table 1 in the list LstbFConf1_J: a size typed
    -- beside its caption is added with the gauge number typed above it
    -- (the identification the record names), the entry chosen deleted, the
    -- table stored.
    { statictext "SttFConf1_5_J" { xleft = 335, ytop = 20, width = 115, height = 22, text = "Lehrennummer" },
      edittext "EdtFConf1_Name_J" { xleft = 455, ytop = 20, width = 85, height = 22, content = "",
                                    maxchars = normalnamenlaenge },
      statictext "SttFConf1_Wert_J" { xleft = 365, ytop = 47, width = 85, height = 22, text = "Einstellmass" },
      edittext "EdtFConf1_Wert_J" { xleft = 455, ytop = 47, width = 85, height = 22, content = "" } },
    teile(5, 47, 80, 24, 0, 5, {
      { P, "PushFConf1_H_J", "Hinzu", { on_select = function(self) normal1_hinzu() end } },
      { P, "PushFConf1_Ggg_J", "Loeschen", { on_select = function(self) normale1(25, LstbFConf1_J.activeitem) end } },
      { P, "PushFConf1_OK_J", "Speichern", { on_select = function(self)
        normale1(26, 0)
        parameter.parameterzeilen_erneuern()
        FConf1.visible = false
      end } },
      { P, "PushFConf1_Ab_J", "Abbruch", { on_select = schliesst("FConf1") } },
    }))),
  }, { xraster = 1, yraster = 1 })
end

function bildschirm.FConf4()
  return bedienfenster("FConf4", "Kontaktkugeln", 60, 60, 600, 500, {
    -- In the window's raster of 10 by 16 (set by the start configuration).
    statictext "SttFConf4_1" { xleft = 1, ytop = 0, width = 30, height = 2, text = "" },
    statictext "SttFConf4_3" { xleft = 32, ytop = 0, width = 26, height = 2, text = "" },
    -- The contact balls (the stylus table 0, the task's table 1).
    tabellenfelder { stamm = "FConf4", wert = "EdtFConf4_", einheit = "SttFConfm4_", zeile = "SttFConf4_",
      knopf1 = "RdbnC4_1", knopf2 = "RdbnC4_2", zeilen = 5, variable = "VarKugeleinheit", raster = { 10, 16 },
      aufruf = function(a, f) ISElKontakt(Kontakttabelle.value, a, f, VarKugeleinheit) end,
      pruefen = function(n) ISElKontakt(Kontakttabelle.value, 2, n, VarKugeleinheit) end },
    gruppe("GboxFConf4_Texte", "", 1, 15, 37, 3, teile(2, 2, 120, 20, 0, 2, {
    { T, "SttFConf4_2", "" }, { T, "SttFConf4_4", "" } })),
  })
end

function bildschirm.FConf7()
  return bedienfenster("FConf7", "Messkraefte", 20, 60, 760, 500, {
    -- In the window's raster of 10 by 8 (set by the start configuration).
    statictext "SttFConf7_1" { xleft = 1, ytop = 0, width = 40, height = 4, text = "" },
    -- The measuring forces; the second column holds the ounces (before
    -- GboxC7_2, which the start configuration places as the last child).
    tabellenfelder { stamm = "FConf7", wert = "EdtFConf71_", einheit = "SttFConfm71_", zeile = "SttFConf7_",
      zweite = "EdtFConf72_", zweite_einheit = "SttFConfm72_",
      knopf1 = "RdbnC7_1", knopf2 = "RdbnC7_2", zeilen = 10, variable = "VarKrafteinheit", raster = { 10, 8 },
      aufruf = function(a, f) ISPower(a, f, VarKrafteinheit) end,
      pruefen = function(n)
        if n <= 11 then ISPower(2, n, VarKrafteinheit) else ISPower(5, n - 10, VarKrafteinheit) end
      end },
    table.unpack(verbinde({
      gruppe("GboxFConf7_Texte", "", 1, 47, 43, 4, teile(2, 2, 90, 20, 0, 3, {
        { T, "SttFConf7_2", "" }, { T, "SttFConf7_3", "" }, { T, "SttFConf7_4", "" } })),
    }, {
      groupbox "GboxC7_2" { xleft = 1, ytop = 52, width = 44, height = 3, title = "" } })),
  })
end

function bildschirm.FConf5_6()
  return (function()
    local w = {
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
        on_select = function(self)
          ISSortiment(VarSatzArt.value, gewaehlt(), 0)
          if VarSatzArt.value == 6 then stiftnormale_oeffnen(gewaehlt(), false) end
          if VarSatzArt.value == 1 then kugelsatzflags_zeigen() end
          if VarSatzArt.value == 0 then zwischenendmass(0) end
        end },
      pushbutton "PushFConf5_6_E" { xleft = 320, ytop = 100, width = 160, height = 28, text = "Neu",
        on_select = function(self)
          local n = 0
          for k = 1, 6 do
            if _ENV["RdbnFConf5_6_" .. k].visible then n = k end
          end
          ISSortiment(VarSatzArt.value, gewaehlt(), 1)
          if VarSatzArt.value == 6 then stiftnormale_oeffnen(math.min(n + 1, 3), true) end
          if VarSatzArt.value == 1 then kugelsatzflags_zeigen() end
          if VarSatzArt.value == 0 then zwischenendmass(0) end
        end },
      pushbutton "PushFConf5_6_L" { xleft = 320, ytop = 140, width = 160, height = 28, text = "Loeschen",
        on_select = function(self) ISSortiment(VarSatzArt.value, gewaehlt(), 2) end },
    }
    for k, v in ipairs(kinder) do w[#w + 1] = v end
    for _, v in ipairs(teile(320, 180, 160, 28, 40, 1, {
      { P, "PushFConf5_6_C", "Aendern", { on_select = function(self) ISSortiment(VarSatzArt.value, 1, 1) end } },
      { P, "PushFConf5_6_OK", "OK", { on_select = schliesst("FConf5_6") } } })) do w[#w + 1] = v end
    return bedienfenster("FConf5_6", "Sortimente", 100, 80, 500, 360, w)
  end)()
end

function bildschirm.FConf6()
  return (function()
    local w = {
      edittext "EdtC6_01" { xleft = 10, ytop = 10, width = 250, height = 24, content = "" },
      radiobutton "RdbnC6_1" { xleft = 280, ytop = 10, width = 80, height = 24, text = "mm", active = true,
                               on_select = satzeinheit },
      radiobutton "RdbnC6_2" { xleft = 370, ytop = 10, width = 80, height = 24, text = "in.",
                               on_select = satzeinheit },
    }
    -- A typed diameter goes to the core with the enter button, which
    -- shows the line the core made of it.
    for k = 1, 30 do
      w[#w + 1] = edittext ("EdtC6_" .. k) { xleft = 10 + 180 * ((k - 1) // 15), ytop = 50 + 30 * ((k - 1) % 15),
        width = 160, height = 24, content = "", userdata = k, on_change = satzfeld_getippt }
    end
    w[#w + 1] = pushbutton "PushC6_Wert" { xleft = 380, ytop = 50, width = 160, height = 28, text = "Uebernehmen",
      on_select = function(self) satzwerte_uebernehmen() end }
    for _, v in ipairs(verbinde(
      zeilen(380, 140, 340, 90, { { "SttC6_1", "Draehte" }, { "SttC6_2", "Satz" }, { "SttC6_2id", "Kennung" },
                                 { "SttC6_4", "Anzahl" }, { "SttC6_5", "" }, { "SttC6_6", "" }, { "SttC6_7", "" } }, 26),
      -- The two switches of the series' intermediate gauge block, on and
      -- off: used at all (as the check box below), and its second switch.
      -- Each choice goes to the core at once.
      { gruppe("GboxC6_1", "", 380, 330, 170, 40, {
          radiobutton "RdbnC6_3" { xleft = 1, ytop = 0, width = 7, height = 2, text = "ein",
                                   on_select = function(self) zwischenendmass_schalten(self, true) end },
          radiobutton "RdbnC6_4" { xleft = 9, ytop = 0, width = 7, height = 2, text = "aus", active = true,
                                   on_select = function(self) zwischenendmass_schalten(self, false) end } },
          { xraster = 10, yraster = 16 }),
        gruppe("GboxC6_2", "", 380, 372, 170, 40, {
          radiobutton "RdbnC6_5" { xleft = 10, ytop = 6, width = 70, height = 28, text = "ein",
                                   on_select = function(self) zwischenendmass_schalten(self) end },
          radiobutton "RdbnC6_6" { xleft = 90, ytop = 6, width = 70, height = 28, text = "aus", active = true,
                                   on_select = function(self) zwischenendmass_schalten(self) end } }) },
      tasten(380, 420, { { "PushC6_Sort", "Sortieren", function(self) satz_sortieren() end } }),
      { pushbutton "PushC6_Sp" { xleft = 380, ytop = 460, width = 120, height = 28, text = "Speichern",
                                 on_select = function(self)
                                   satzwerte_uebernehmen()
                                   ISSetSort(0, 0, 2)
                                   parameter.parameterzeilen_erneuern()
                                   FConf6.visible = false
                                 end } })) do w[#w + 1] = v end
    -- The intermediate gauge block of the open wire series: switched on,
    -- its size and the wire size from which it is used, in the set's unit.
    w[#w + 1] = groupbox "GboxC6_Zw" { xleft = 10, ytop = 505, width = 720, height = 85, title = "",
      checkbox "ChkC6_Zw" { xleft = 5, ytop = 5, width = 300, height = 24, text = "Zwischenendmass" },
      statictext "SttC6_ZwGroesse" { xleft = 5, ytop = 40, width = 100, height = 24, text = "Groesse" },
      edittext "EdtC6_ZwGroesse" { xleft = 110, ytop = 40, width = 100, height = 24, content = "" },
      statictext "SttC6_ZwGrenze" { xleft = 220, ytop = 40, width = 130, height = 24, text = "ab Draht" },
      edittext "EdtC6_ZwGrenze" { xleft = 355, ytop = 40, width = 100, height = 24, content = "" },
      pushbutton "PushC6_ZwOK" { xleft = 470, ytop = 38, width = 120, height = 28, text = "Uebernehmen",
        on_select = function(self) zwischenendmass(1) end },
      pushbutton "PushC6_ZwZurueck" { xleft = 595, ytop = 38, width = 120, height = 28, text = "Zurueck",
        on_select = function(self) zwischenendmass(2) end },
    }
    return bedienfenster("FConf6", "Messdraehte", 120, 60, 740, 600, w)
  end)()
end

-- The intermediate gauge block of the open wire series with the core:
-- 0 shows the values held (and the core remembers them), 1 hands the
-- switch and the typed lengths over (a length the core does not take is
-- told and the held one shown), 2 brings back the values remembered when
-- the series was opened. The series' second switch is kept as it is.
function zwischenendmass(aktion)
  local groesse, grenze = EdtC6_ZwGroesse.content, EdtC6_ZwGrenze.content
  if aktion == 1 then
    VarZwEin.value = ChkC6_Zw.active and 1 or 0
    VarZwZweit.value = RdbnC6_5.active and 1 or 0
    VarZwGroesse.value, VarZwGrenze.value = groesse, grenze
  end
  Fnv_ZwischenEM(aktion, VarZwEin, VarZwGroesse, VarZwGrenze, VarZwZweit)
  local meldungen = {}
  if aktion == 1 then
    for _, e in ipairs({ { SttC6_ZwGroesse, groesse, VarZwGroesse }, { SttC6_ZwGrenze, grenze, VarZwGrenze } }) do
      if tonumber(e[2]) ~= tonumber(e[3].value) then meldungen[#meldungen + 1] = e[1].text .. ": \"" .. e[2] .. "\" ?" end
    end
  elseif aktion == 2 then
    -- The switches brought back are read again.
    Fnv_ZwischenEM(0, VarZwEin, VarZwGroesse, VarZwGrenze, VarZwZweit)
  end
  ChkC6_Zw.active = VarZwEin.value ~= 0
  RdbnC6_3.active, RdbnC6_4.active = VarZwEin.value ~= 0, VarZwEin.value == 0
  RdbnC6_5.active, RdbnC6_6.active = VarZwZweit.value ~= 0, VarZwZweit.value == 0
  EdtC6_ZwGroesse.content = (VarZwGroesse.value:gsub("^%s+", ""))
  EdtC6_ZwGrenze.content = (VarZwGrenze.value:gsub("^%s+", ""))
  parameter.meldungen_zeigen(meldungen, FConf6.title)
end
-- A switch button of the intermediate gauge block chosen: the use switch
-- (given as on or off) follows it on the check box, and both switches go
-- to the core with the lengths shown.
function zwischenendmass_schalten(knopf, ein)
  if not knopf.active then return end
  if ein ~= nil then ChkC6_Zw.active = ein end
  zwischenendmass(1)
end

-- A gauge block of the open set typed (its number, nominal size and
-- deviation, in micrometres in millimetre sets) goes to the core's edit
-- list; the fields show the core's texts of it and the number moves on to
-- the next block.
function endmass_eingeben()
  local nr = math.tointeger(tonumber(EdtC2_Nr.content)) or 1
  if nr < 1 then nr = 1 end
  VarBlockNenn.value, VarBlockAbw.value = EdtC2_Nenn.content, EdtC2_Abw.content
  Fnv_EndmassEingabe(nr, VarBlockNenn, VarBlockAbw)
  EdtC2_Nenn.content = (VarBlockNenn.value:gsub("^%s+", ""))
  EdtC2_Abw.content = (VarBlockAbw.value:gsub("^%s+", ""))
  EdtC2_Nr.content = tostring(nr + 1)
  endmass_getippt = false
end
endmass_getippt = false

-- The sine-table setting of the task (a length from -20 to 90 mm, in the
-- task's unit): the window shows the core's edit value; a typed length the
-- core does not take, or a text that is no number, is told and the held one
-- shown; the save key stores it in the task.
sinus_getippt, sinus_gezeigt = false, ""
function sinustisch(aktion)
  VarSinus.value = aktion == 2 and EdtFConfSinus.content or ""
  Fnv_KonfSinustisch(aktion, VarSinus, VarSinusEinheit)
  sinus_gezeigt = ohne_blanks(VarSinus.value)
  EdtFConfSinus.content = sinus_gezeigt
  SttFConfSinus_Me.text = (VarSinusEinheit.value:gsub("%s+$", ""))
  sinus_getippt = false
end
function sinustisch_zeigen()
  sinustisch(0)
  FConfSinus.visible = true
end
function sinustisch_speichern()
  if sinus_getippt then
    local vorher = sinus_gezeigt
    local text = ohne_blanks(EdtFConfSinus.content)
    local wert = tonumber(text)
    if wert then
      sinustisch(2)
    else
      EdtFConfSinus.content = vorher
      sinus_getippt = false
    end
    if not wert or (sinus_gezeigt == vorher and wert ~= tonumber(vorher)) then
      parameter.meldungen_zeigen({ SttFConfSinus_1.text .. ": \"" .. text .. "\" ?" }, FConfSinus.title)
      return
    end
  end
  sinustisch(1)
  FConfSinus.visible = false
end

function bildschirm.FConfSinus()
  return bedienfenster("FConfSinus", "Sinustisch", 150, 100, 420, 160, {
    statictext "SttFConfSinus_1" { xleft = 10, ytop = 20, width = 200, height = 24, text = "Sinustisch-Einstellung" },
    edittext "EdtFConfSinus" { xleft = 215, ytop = 20, width = 110, height = 24, content = "",
                               on_change = function(self) sinus_getippt = true end },
    statictext "SttFConfSinus_Me" { xleft = 330, ytop = 20, width = 60, height = 24, text = "" },
    pushbutton "PushFConfSinus_OK" { xleft = 10, ytop = 100, width = 160, height = 28, text = "Speichern",
                                     on_select = function(self) sinustisch_speichern() end },
    pushbutton "PushFConfSinus_Ab" { xleft = 180, ytop = 100, width = 160, height = 28, text = "Abbruch",
                                     on_select = function(self) FConfSinus.visible = false end },
  })
end

function bildschirm.FConf2()
  local function getippt(self) endmass_getippt = true end
  return bedienfenster("FConf2", "Endmasse", 120, 60, 400, 260, {
    edittext "EdtC2_01" { xleft = 10, ytop = 10, width = 250, height = 24, content = "" },
    radiobutton "RdbnC2_1" { xleft = 10, ytop = 50, width = 80, height = 24, text = "mm", active = true,
                             on_select = satzeinheit },
    radiobutton "RdbnC2_2" { xleft = 100, ytop = 50, width = 80, height = 24, text = "in.",
                             on_select = satzeinheit },
    pushbutton "PushC2_OK" { xleft = 10, ytop = 100, width = 160, height = 28, text = "Speichern",
      on_select = function(self)
        if endmass_getippt then endmass_eingeben() end
        ISSetSort(2, 0, 2)
        parameter.parameterzeilen_erneuern()
        FConf2.visible = false
      end },
    statictext "SttC2_Nr" { xleft = 10, ytop = 145, width = 40, height = 22, text = "Nr." },
    statictext "SttC2_Nenn" { xleft = 60, ytop = 145, width = 100, height = 22, text = "Nennmass" },
    statictext "SttC2_Abw" { xleft = 170, ytop = 145, width = 100, height = 22, text = "Abweichung" },
    edittext "EdtC2_Nr" { xleft = 10, ytop = 170, width = 40, height = 24, content = "1", on_change = getippt },
    edittext "EdtC2_Nenn" { xleft = 60, ytop = 170, width = 100, height = 24, content = "", on_change = getippt },
    edittext "EdtC2_Abw" { xleft = 170, ytop = 170, width = 100, height = 24, content = "", on_change = getippt },
    pushbutton "PushC2_Block" { xleft = 280, ytop = 168, width = 110, height = 28, text = "Uebernehmen",
      on_select = function(self) endmass_eingeben() end },
    gruppe("GboxFConf2_1", "", 270, 10, 120, 60, teile(1, 0, 10, 1, 1, 1, {
    { T, "SttFConf2_Satz", "Satz" }, { T, "SttFConf2_Anz", "" } }), { xraster = 8, yraster = 20 }),
  })
end

-- The two flags of the open ball set shown on their buttons, as the core
-- holds them.
function kugelsatzflags_zeigen()
  Fnv_DrahtKugelSpezifikation(0, VarKugelflag1, VarKugelflag2)
  local erstes = VarKugelflag1.value
  if erstes >= 0 and erstes <= 2 then _ENV["RdbnC5_" .. (erstes + 3)].active = true end
  if VarKugelflag2.value == 1 then RdbnC5_7.active = true else RdbnC5_6.active = true end
end

-- The flags chosen on the buttons go to the open ball set.
function kugelsatzflags_setzen(self)
  if not self.active then return end
  VarKugelflag1.value = RdbnC5_5.active and 2 or RdbnC5_4.active and 1 or 0
  VarKugelflag2.value = RdbnC5_7.active and 1 or 0
  Fnv_DrahtKugelSpezifikation(1, VarKugelflag1, VarKugelflag2)
end

-- The set windows of measuring balls (FConf5) and check-pin standards (FConf13).
function bildschirm.FConf5()
  local w = satzfenster("Messkugeln", "C5", 20, "PushC5_Sp")
  w.width = 560
  return window "FConf5" (mit_kindern(w, verbinde(
             zeilen(180, 50, 360, 100, { { "SttC5_1", "Kugeln" }, { "SttC5_2", "Satz" }, { "SttC5_2id", "Kennung" },
                                        { "SttC5_4", "Anzahl" }, { "SttC5_5", "" } }),
             -- The two flags of the open ball set: the first 0 to 2 on the
             -- buttons 1 to 3, the second 0 (mm) or 1 (inch).
             -- Each flag is a group of its own, so that both show at once.
             { gruppe("GboxC5_1", "", 180, 200, 230, 100, teile(1, 0, 10, 2, 2, 1, {
                 { R, "RdbnC5_3", "1", { active = true, on_select = kugelsatzflags_setzen } },
                 { R, "RdbnC5_4", "2", { on_select = kugelsatzflags_setzen } },
                 { R, "RdbnC5_5", "3", { on_select = kugelsatzflags_setzen } } }), { xraster = 10, yraster = 16 }),
               gruppe("GboxC5_2", "", 415, 200, 130, 100, teile(1, 0, 10, 2, 2, 1, {
                 { R, "RdbnC5_6", "mm", { active = true, on_select = kugelsatzflags_setzen } },
                 { R, "RdbnC5_7", "inch", { on_select = kugelsatzflags_setzen } } }), { xraster = 10, yraster = 16 }) },
             sortiertaste("C5"))))
end

-- An action of the check-pin standards' editor on the open set (1 load,
-- 4 add the value text, 5 delete the entry given, 6 store under the name
-- text, 7 new set): the list and the popup of the set show the core's
-- values afterwards.
function stiftnormale(aktion, eintrag, text)
  VarStiftName.value = text
  VarStiftWert.value = EdtFConf13_2.content
  VarStiftSchritt.value = EdtFConf13_3.content
  GNStiftNormale(aktion, eintrag, VarStiftSatz.value, VarStiftName, VarStiftWert, VarStiftSchritt, VarStiftEinheit)
  GNStiftNormaleM(9, 0, VarStiftSatz.value, VarStiftName, VarStiftWert, VarStiftSchritt, VarStiftEinheit)
end

-- Opens check-pin standard set s (1 to 3) in its window, or a new set.
function stiftnormale_oeffnen(s, neu)
  VarStiftSatz.value = s
  stiftnormale(neu and 7 or 1, 0, "")
end

function bildschirm.FConf13()
  return window "FConf13" ((function()
    -- The check-pin standards also show their two texts and their list,
    -- beside the set's fields.
    local w = satzfenster("Pruefstift-Normale", "C13")
    w.width = 660
    return mit_kindern(w, verbinde(
      zeilen(380, 90, 140, 110, { { "SttFConf13_1", "Pruefstifte" }, { "SttFConf13_2", "Anzahl", edittext, "EdtFConf13_2" },
                                 { "SttFConf13_4", "Schritt", edittext, "EdtFConf13_3" }, { "SttFConf13_5", "" },
                                 { "SttFConf13_6", "von" }, { "SttFConf13_7", "Anz." }, { "SttC13_2id", "Kennung" } }),
      teile(380, 290, 100, 24, 0, 2, { { R, "RbConf13_1", "Stifte", { active = true } }, { R, "RbConf13_2", "Normale" } }),
      {
        listbox "LstbFConf13" { xleft = 380, ytop = 320, width = 210, height = 200 },
        popup "Pp_RefM" { xleft = 380, ytop = 530, width = 210, height = 24 },
      },
      -- The value typed in the first field is added to the set's list, the
      -- value chosen in the list deleted; the store keeps the list and the
      -- set's values under the name typed.
      teile(380, 560, 100, 28, 0, 2, {
        { P, "PushFConf13_H", "Hinzu", { on_select = function(self)
            stiftnormale(4, 0, EdtFConf13_2.content)
          end } },
        { P, "PushFConf13_Ggg", "Loeschen", { on_select = function(self)
            stiftnormale(5, LstbFConf13.activeitem, "")
          end } } }),
      { pushbutton "PushFConf13_OK" { xleft = 380, ytop = 600, width = 120, height = 28, text = "Speichern",
                                      on_select = function(self)
                                        -- The list's values are stored; the set's
                                        -- value fields then show them.
                                        stiftnormale(6, 0, EdtC13_01.content)
                                        ISSetSort(6, VarStiftSatz.value, 0)
                                        parameter.parameterzeilen_erneuern()
                                        FConf13.visible = false
                                      end } }))
  end)())
end

-- The set windows of gear-testing balls and rolls and of stylus constants.
function bildschirm.FConf10()
  return window "FConf10" (mit_kindern(satzfenster("Zahnradkugeln", "C10", 30, "PushC10_Sp"), verbinde(
    zeilen(380, 130, 160, 10, { { "SttC10_1", "Kugeln" }, { "SttC10_1R", "Rollen" }, { "SttC10_2", "Satz" } }),
    { pushbutton "PushC10_Sort" { xleft = 380, ytop = 230, width = 160, height = 28, text = "Sortieren",
                                  on_select = function(self) satz_sortieren() end } })))
end

return bausteine.modul("konfiguration.lua", {
  variablen = variablen,
  einstellnormale_zeigen = einstellnormale_zeigen,
  konfigurationsfenster = konfigurationsfenster,
  korrektur_oeffnen = korrektur_oeffnen,
  korrekturachse = korrekturachse,
  satzliste = satzliste,
  sinustisch_zeigen = sinustisch_zeigen,
  tabelle_oeffnen = tabelle_oeffnen,
})
