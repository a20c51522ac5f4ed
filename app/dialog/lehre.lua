-- Gauge selection and the result box: the gauge window FGage with the result
-- box, the gauge selection FLehrenwahl with tolerance calculation, and the
-- method choice on the main window's selection canvas.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, gruppe, teile, verbinde, zeilen = bausteine.bedienfenster, bausteine.bildschirm,
    bausteine.gruppe, bausteine.teile, bausteine.verbinde, bausteine.zeilen
local parameter = bausteine.modul("parameter.lua")
-- The functions other screens call, handed out in the table this file returns.
local verfahrenswahl

-- The functions of this file that no other screen calls.
local ergebnisbox

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- Choice and parameter screens: the events the method-selection canvas
-- queues to FKuv: 2 the method before, 4 the method after, 3 chooses the
-- method shown (its rows are built).
function verfahrenswahl(ereignis, schritt)
  local v = PopVerfahren.activeitem
  if v < 1 then v = VarVerfahren.value end
  if v < 1 then v = 1 end
  if ereignis == 2 and v > 1 then v = v - 1 end
  if ereignis == 4 and v < VerfahrenHoechst.value then v = v + 1 end
  PopVerfahren.activeitem = v
  VarVerfahren.value = v
  if ereignis == 3 then parameter.verfahren_waehlen(v) end
end

-- The result box with its column titles (the go and no-go captions over
-- the two value columns), captions, values, units, marks and the GOST
-- display.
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
  e[#e + 1] = statictext "SttTitel1" { xleft = 25, ytop = 0, width = 15, height = 1, text = "", visible = false }
  e[#e + 1] = statictext "SttTitel2" { xleft = 45, ytop = 0, width = 15, height = 1, text = "", visible = false }
  for n = 1, 5 do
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

-- The dialog's variables that only these screens use; the dialog declares
-- them with the windows.
local function variablen()
  return {
    variable "VarLehrentyp" { type = "integer", value = 0 },
    variable "VarLehrenart" { type = "integer", value = 0 },
    variable "VarMass1" { type = "string", value = "" },
    variable "VarMass2" { type = "string", value = "" },
    variable "VerfahrenHoechst" { type = "integer", value = 19 },
    variable "VarLehrentext" { type = "string", value = "" },
    variable "VarArbeitssatz" { type = "string", value = "temp\\aktpar.db" },
  }
end

function bildschirm.FGage()
  return bedienfenster("FGage", "Lehre", 10, 60, 1000, 440, {
    statictext "SttTitelGage" { xleft = 10, ytop = 10, width = 300, height = 20, text = "" },
    ergebnisbox(),
    -- The GOST markers of the designation: the language gives them their
    -- sign, but nothing of the gauge stands beside them, so the group stays
    -- hidden.
    gruppe("Bez", "", 820, 40, 170, 100, teile(1, 0, 15, 2, 2, 1, {
      { T, "SttGost2D", "" }, { T, "SttGost2E", "" }, { T, "SttGost2F", "" } }),
      { xraster = 10, yraster = 16, visible = false }),
    pushbutton "PushGage_Wahl" { xleft = 820, ytop = 150, width = 170, height = 28, text = "Lehre waehlen",
                                 on_select = function(self)
      -- In front of the gauge window again, also when it stays open.
      FLehrenwahl.visible = false
      FLehrenwahl.visible = true
    end },
  })
end

local lehrenuebernahme = { abfrage_kennung = 127 }
function bildschirm.FLehrenwahl()
  return (function()
    local w = {}
    local function masse()
      VarMass1.value = EdtGageNominal.content
      VarMass2.value = EdtGageNominal2.content
      ISFillGageList(VarLehrentyp.value, PopbNominNorm.activeitem, 0, 0, 0, VarMass1, VarMass2)
      EdtGageNominal.content = VarMass1.value
      EdtGageNominal2.content = VarMass2.value
    end
    -- The norm categories of PopbNormkategorie, in its order: the category
    -- and variant the catalogue's norm lists and the norm groups take.
    local kategorien = {
      { 2, 0 }, { 2, 1 }, { 0, 0 }, { 0, 1 }, { 10, 0 }, { 4, 0 }, { 6, 0 }, { 6, 1 }, { 8, 0 },
      { 12, 0 }, { 12, 1 },
    }
    local function kategorie()
      local k = kategorien[PopbNormkategorie.activeitem] or kategorien[1]
      return k[1], k[2]
    end
    -- A gauge kind chosen (its position in the kind list): the kind, its
    -- captions, the result box's captions and the kind's tolerance fields.
    local function art_gewaehlt(position)
      VarLehrenart.value = ISGagetype(VarLehrentyp.value, position)
      ModifiziereTexte(VarLehrentyp.value, position)
      Fuelle_Ergebnisbox(VarLehrentyp.value, VarLehrenart.value)
      masse()
    end
    local function typ_gewaehlt()
      local k, v = kategorie()
      VarLehrentyp.value = Fii_Standardcode(k, v, PopbLgruppe.activeitem, PopbNominNorm.activeitem)
      VarLehrenart.value = ISGagetype(VarLehrentyp.value, 1)
      Fuelle_Lehrenarten(VarLehrentyp.value)
      -- The result box's captions, units and positions for the type.
      Fuelle_Ergebnisbox(VarLehrentyp.value, VarLehrenart.value)
      masse()
    end
    -- A thread's pitch left empty is the coarse pitch of its nominal size
    -- (for the types the catalogue flags as threads and the gauge library
    -- gives a pitch); the field shows it before the calculation takes it.
    local function regelsteigung()
      local t = VarLehrentyp.value
      if string.match(EdtGewindelaenge.content, "%S") then return end
      if Fii_Gageflag(1, t, 0) ~= 1 or Fll_TolSteigung(t, 1.0, VarLehrentext) ~= 0 then return end
      local nenn = tonumber(EdtGageNominal.content)
      local p = nenn and Flcp_Regelgewinde(nenn)
      if p and p ~= "" then EdtGewindelaenge.content = p end
    end
    -- The item shown by a list object, or an empty text.
    local function eintrag(liste)
      local inhalt = liste.content or {}
      return inhalt[liste.activeitem] or ""
    end
    -- The gauge data list after a calculation: the gauge's designation from
    -- the catalogue, what its typed size means, the diameters its rows
    -- give and its kind, from the gauge library and the text library.
    local function lehrendaten()
      local t, a = VarLehrentyp.value, VarLehrenart.value
      local nenn, steigung = EdtGageNominal.content, EdtGewindelaenge.content
      -- The catalogue builds the trapezoidal (237 to 240) and ISO 1502
      -- (246, 247) designations from the pitch as the first text and the
      -- size as the third; the others show the first text, the size.
      local erst = ((t >= 237 and t <= 240) or t == 246 or t == 247) and steigung or nenn
      local zeilen = { Fis_Lehrenbezeichnung(t, a, erst, eintrag(PopbTfeld), "", nenn, eintrag(PopbDescr_Ausw),
                                             EdtGaenge.content) or "" }
      -- A text the library gave (result 0) joins the list.
      local function dazu(ergebnis)
        if ergebnis == 0 and VarLehrentext.value ~= "" then zeilen[#zeilen + 1] = VarLehrentext.value end
        VarLehrentext.value = ""
      end
      VarLehrentext.value = ""
      dazu(Fll_GageParamText(t, VarLehrentext))
      dazu(Fll_BezB(t, VarLehrentext))
      dazu(Fll_BezC(t, VarLehrentext))
      Ftv_Rbtyp(t, VarLehrentext)
      dazu(0)
      -- Spline shafts and hubs: the gear designation of the kind.
      if t == 253 or t == 254 then zeilen[#zeilen + 1] = Fls_Zahnradbezeichnung(a) or "" end
      LstbGageDaten.content = zeilen
    end
    local function normen()
      local k, v = kategorie()
      Fuelle_Standardlisten(k, v, 0)
      typ_gewaehlt()
    end
    local kinder = {
      -- The norm category; the norms key (or a category chosen) fills its
      -- norm groups and norms.
      popup "PopbNormkategorie" { xleft = 530, ytop = 100, width = 200, height = 24,
        items = { "Gewindelehren", "Gewinde", "Grenzlehrdorne", "Passungen", "Grenzlehrringe", "Kegel",
                  "Kegelgewindelehren", "Kegelgewinde", "Messgeraete", "Keilwellenlehren", "Keilwellen" },
        on_select = function(self) normen() end },
      pushbutton "PushGageNormen" { xleft = 530, ytop = 130, width = 200, height = 28, text = "Normen",
        on_select = function(self) normen() end },
      statictext "BezngAuswahl" { xleft = 10, ytop = 10, width = 300, height = 20, text = "Auswahl", visible = false },
      statictext "BezngEingabe" { xleft = 320, ytop = 10, width = 300, height = 20, text = "Eingabe", visible = false },
      popup "PopbLgruppe" { xleft = 10, ytop = 40, width = 200, height = 24,
        on_select = function(self)
          local k, v = kategorie()
          Fuelle_Standardlisten(k, v, self.activeitem)
          typ_gewaehlt()
        end },
      popup "PopbNominNorm" { xleft = 220, ytop = 40, width = 300, height = 24,
        on_select = function(self) typ_gewaehlt() end },
      statictext "SttType" { xleft = 10, ytop = 80, width = 200, height = 20, text = "" },
      popup "PopbNominLart" { xleft = 220, ytop = 80, width = 300, height = 24,
        on_select = function(self) art_gewaehlt(self.activeitem) end },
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
          regelsteigung()
          -- c 0: the limits layout of the result box; the tolerance field
          -- goes as its position in the list. The calculation writes its
          -- message into SttGageFehler itself.
          local e = GNCalcTol(VarLehrentyp.value, VarLehrenart.value, 0, PopbTfeld.activeitem, 0, 0, 0, 0)
          if e == 0 then
            lehrendaten()
            -- The result shows in front of the selection window, where the
            -- operator looks after the calculation.
            FGage.visible = false
            FGage.visible = true
          end
        end },
      statictext "SttGageFehler" { xleft = 180, ytop = 240, width = 560, height = 24, text = "" },
    }
    -- The values of the tolerance calculation go to the result box
    -- (SttBwert1 .. SttBwert14 of the gauge window).
    for k, v in ipairs(kinder) do w[k] = v end
    for _, v in ipairs({
      gruppe("GboxNominDaten", "", 10, 290, 740, 350, verbinde(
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
        teile(10, 250, 220, 22, 24, 2, {
          { R, "RdbnNomin2L", "links" }, { R, "RdbnNomin2W", "Werkstueck", { active = true } },
          { R, "RdbnNomin5B", "Bohrung" }, { R, "RdbnNomin5N", "Nabe", { active = true } },
          { R, "Rdbn1301aussen", "aussen", { active = true } }, { R, "Rdbn1301innen", "innen" },
          { R, "RdbnSoll6_F", "Fertigung" }, { R, "RdbnSoll6_T", "Toleranz", { active = true } },
        }),
        {
          checkbox "Cb_Soll7_G" { xleft = 560, ytop = 10, width = 170, height = 22, text = "Gut" },
          listbox "LstbGageDaten" { xleft = 560, ytop = 40, width = 170, height = 150 },
          -- The gauge taken: the gauge library writes the gauge calculated
          -- last as the working record, the core loads it, and the
          -- parameter screen of its method shows what the core now holds
          -- (nominal size, deviations, pitch, designation). Without a
          -- calculated gauge, or one the machine cannot measure, nothing is
          -- taken and the window says so.
          pushbutton "PushBezngOK" { xleft = 560, ytop = 200, width = 120, height = 28, text = "OK",
                                     on_select = function(self)
            Flv_LehreSpeichernIS(1)
            -- The task's identifier is kept as that of the last load: with
            -- EXTERN.PMM=6 in the options file the gauge taken keeps it.
            Fnl_AskParam2Text(lehrenuebernahme.abfrage_kennung, VarAbfrage, 1)
            local mv = ISVonGage(1, VarArbeitssatz)
            if mv <= 0 then
              SttGageFehler.text = "No calculated gauge to take: calculate the gauge first."
              return
            end
            FLehrenwahl.visible = false
            parameter.verfahren_waehlen(mv)
            Fnb_MesysGeaendert()
            FMessbed.visible = false
            FMessbed.visible = true
          end },
        })),
    }) do w[#w + 1] = v end
    return bedienfenster("FLehrenwahl", "Lehrenauswahl", 80, 40, 760, 650, w)
  end)()
end

return bausteine.modul("lehre.lua", {
  variablen = variablen,
  verfahrenswahl = verfahrenswahl,
})
