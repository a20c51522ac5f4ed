-- The main window FKuv with its menus, the start windows shown while the
-- program starts, and the short display beside the main window.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local bedienfenster, bildschirm, fensterliste, gruppe, meldung, oeffnet, zeigt = bausteine.bedienfenster,
    bausteine.bildschirm, bausteine.fensterliste, bausteine.gruppe, bausteine.meldung, bausteine.oeffnet,
    bausteine.zeigt
local einstellungen = bausteine.modul("einstellungen.lua")
local endmassauswahl = bausteine.modul("endmassauswahl.lua")
local konfiguration = bausteine.modul("konfiguration.lua")
local lehre = bausteine.modul("lehre.lua")
local messablauf = bausteine.modul("messablauf.lua")
local messen = bausteine.modul("messen.lua")
local messmittel = bausteine.modul("messmittel.lua")
local optionen = bausteine.modul("optionen.lua")
local parameter = bausteine.modul("parameter.lua")
local protokoll = bausteine.modul("protokoll.lua")
-- The functions other screens call, handed out in the table this file returns.
local kurzanzeige_folgen, menutitel, sprache

-- The functions of this file that no other screen calls.
local japanische_schrift, verfahrenstasten, verfahrensnamen_ausrichten, aktpar_zeigen, kurzanzeige_zeigen

-- The menu headers after a language was applied.
function menutitel()
  MDaso1.text = FAktpar.title
  MDaso2.text = FGage.title
  MDaso3.text = PushReferenzKonf.text
  MDaso4.text = FRec.title
  -- The gauge-block selection of a setting standard, named as the gauge
  -- blocks, and its window's captions.
  MDaso2_Endmass.text = MDaso3_8.text
  endmassauswahl.endmassauswahl_beschriften()
  optionen.optionen_menutitel()
end

-- The font switch of kuvxp2.ini written by the core; the program and the
-- printing library read it at their start.
local schriftschalter = { befehl = 34 }
function japanische_schrift(ein)
  Fnv_SetParam(schriftschalter.befehl, ein)
  meldung(NeustartHinweis, FKuv.title)
end

-- A language chosen from the menu: apply it, then the menu headers.
function sprache(index)
  if GNLanguage(index) == 0 then
    -- The GOST norm names of the thread gauges in the language's word.
    Fii_Texttransfer(1, VarGostwort.value)
    menutitel()
    SttKopf.text = FKuv.title
    -- A task under way speaks the new language too.
    if AufgabeLaeuft.value ~= 0 then messablauf.messfenster_beschriften() end
  end
end

-- The menus after the five fixed ones: the channel switch, the device data,
-- the axis corrections, and a window menu that opens every screen.
local function weitere_menues()
  local fenstermenue = { text = "Fenster" }
  for _, f in ipairs(fensterliste) do
    local name = f[1]
    fenstermenue[#fenstermenue + 1] = menuitem("Mi_" .. name) { text = f[2], on_select = oeffnet(name) }
  end
  return {
    menu "MDaso2_2_box" { text = "Kanaele",
      menuitem "MDaso2_2_ON" { text = "Ein", on_select = oeffnet("FEin4") },
      menuitem "MDaso2_2_OFF" { text = "Aus",
        on_select = function() einstellungen.kanaele_setzen({ false, false, false, false, false }) end },
      menuitem "MDaso2_2_ON_X4" { text = "Ein X4", visible = false,
        on_select = function() einstellungen.kanaele_setzen({ true, nil, nil, true, nil }) end },
      menuitem "MDaso2_2_ON_ZME" { text = "Ein ZME",
        on_select = function() einstellungen.kanaele_setzen({ true, nil, nil, nil, true }) end },
    },
    menu "MDaso3_9_box" { text = "Korrektur",
      menuitem "MDaso3_9" { text = "Korrekturwerte", on_select = zeigt("FConf9_A") },
    },
    menu "MDaso_Geraetedaten" { text = "Geraetedaten",
      menuitem "Mi_Info" { text = "Info", on_select = zeigt("FInfo") },
      menuitem "Mi_Wechsel" { text = "Geraetewechsel", on_select = oeffnet("FInst") },
      menuitem "MKunden" { text = "Kunden", on_select = zeigt("FStore_DBEING") },
      menuitem "Mi_Laser" { text = "Laserabnahme", on_select = function() messen.laser_zeigen() end },
      menuitem "Mi_Diagnose" { text = "Diagnose", on_select = function() messen.diagnose_zeigen() end },
      -- The topmost open screen closed.
      menuitem "MFensterZu" { text = "Fenster schliessen", on_select = function() ISCleanWindow() end },
    },
    menu "MDaso6" (fenstermenue),
    optionen.optionsmenue(),
  }
end

-- The method numbers of the main window's picture keys, in their order.
local verfahrenstasten_nummern = { 1, 3, 5, 6, 7, 8, 9, 10, 11, 12 }

-- The picture key of each method group (B_MvfN shows verfahren_N.png) with
-- its name under it (SttMvfN, from the language file), five to a row. A
-- key chooses its method and opens the parameter screen.
function verfahrenstasten()
  local o = {}
  for i, n in ipairs(verfahrenstasten_nummern) do
    local x, y = 20 + ((i - 1) % 5) * 160, 260 + ((i - 1) // 5) * 92
    o[#o + 1] = image ("B_Mvf" .. n) { xleft = x, ytop = y, width = 150, height = 60,
      picture = _G["B_Verfahren" .. n],
      on_select = function(self)
        parameter.verfahren_waehlen(n)
        FMessbed.visible = true
      end }
    o[#o + 1] = statictext ("SttMvf" .. n) { xleft = x, ytop = y + 62, width = 150, height = 24, text = "" }
  end
  return o
end

-- The names follow their keys where the start configuration moved or hid
-- a key.
function verfahrensnamen_ausrichten()
  for _, n in ipairs(verfahrenstasten_nummern) do
    local b, t = _G["B_Mvf" .. n], _G["SttMvf" .. n]
    t.xleft = b.xleft
    t.ytop = b.ytop + b.height + 2
    t.width = b.width
    t.visible = b.visible
  end
end

-- The dialog's variables that only these screens use; the dialog declares
-- them with the windows.
local function variablen()
  return {
    variable "VarGostwort" { type = "string", value = "GOST" },
  }
end

function bildschirm.FKuv_ANF()
  return window "FKuv_ANF" { xleft = 262, ytop = 234, width = 500, height = 300, title = "DASO-MS", visible = false,
    image "B_Logostart" { xleft = 20, ytop = 20, width = 460, height = 200 },
    statictext "SttAnf1" { xleft = 20, ytop = 240, width = 460, height = 24, text = "DASO-MS" },
  }
end

function bildschirm.FKuv_ANF_GCD()
  return window "FKuv_ANF_GCD" { xleft = 262, ytop = 234, width = 500, height = 300, title = "DASO-MS GCD", visible = false,
    statictext "SttAnfGcd1" { xleft = 20, ytop = 120, width = 460, height = 24, text = "DASO-MS GCD" },
  }
end

-- Besides its own objects, the main window shows the method pictures with
-- their names; the start configuration moves or hides some of them.
function bildschirm.FKuv()
  return window "FKuv" { xleft = 0, ytop = 0, width = 1000, height = 700, title = "Measuring program DASO-MS",
                         visible = false, moveable = true, sizeable = true,
    -- Closed (where it is closeable) the main window ends the program as
    -- the menu's end does; hidden, it would leave a program nobody sees.
    on_close = function(self) stop() end,
    on_extevent = function(self, event, a, b)
      if event == 1003 then
        FKuv_ANF.visible = false
        FKuv_ANF_GCD.visible = false
        verfahrensnamen_ausrichten()
        FKuv.visible = true
        SttKopf.text = FKuv.title
      elseif event == 1004 or event == 1044 then
        messablauf.aussenauftrag_starten()
      elseif event == 1002 then
        messablauf.aussenende()
      elseif event == 2 or event == 3 or event == 4 then
        lehre.verfahrenswahl(event, a)
      end
    end,
    menubar "MBarKuv" {
      menu "MDaso1" { text = "Messen",
        menuitem "MDaso1_2" { text = "Messaufgabe", on_select = function() messablauf.messaufgabe_starten() end },
        menuitem "MDaso1_3" { text = "Messmittel", on_select = function() messmittel.messmittel_zeigen() end },
        menuitem "MDaso1_4" { text = "Endmasssaetze ...", on_select = oeffnet("FSetA") },
        menuitem "MDaso1_4M" { text = "Satz messen", on_select = oeffnet("FSetB") },
        menuitem "MDaso1_8" { text = "Messverfahren", on_select = zeigt("FMessbed") },
        menuitem "MDaso1_5" { text = "Weiter", sensitive = false, on_select = zeigt("FNext") },
        menuitem "MDaso1_5CSV" { text = "CSV-Werte", on_select = zeigt("FCsv") },
        -- The task's method list and its current page list; the short
        -- display beside the main window with the series' points.
        menuitem "MDaso1_Aktpar" { text = "Messparameter", on_select = function() aktpar_zeigen() end },
        menuitem "MDaso1_Kurz" { text = "Kurzanzeige", on_select = function() kurzanzeige_zeigen() end },
      },
      menu "MDaso2" { text = "Lehre",
        menuitem "MDaso2_1" { text = "Lehre waehlen", on_select = function() FGage.visible = true end },
        menuitem "MDaso2_2" { text = "Kanaele", on_select = function() einstellungen.kanaele_zeigen() end },
        menuitem "MDaso2_2_X4" { text = "Kanal X4", visible = false,
          on_select = function()
            einstellungen.kanaele_setzen({ nil, nil, nil, Fnl_AskParam2Text(10, VarAbfrage, 0) <= 1, nil })
          end },
        menuitem "MDaso2_2D" { text = "Anzeige", on_select = zeigt("FAnzmm") },
        menuitem "MDaso2_2R" { text = "Referenz...", on_select = zeigt("FReferenz") },
        menuitem "MDaso2_Endmass" { text = "Endmasse",
          on_select = function() endmassauswahl.endmassauswahl_oeffnen() end },
        menuitem "MDaso2_4" { text = "Temperatur", on_select = oeffnet("FSet1") },
        menuitem "MDaso2_5" { text = "Einstellungen", on_select = oeffnet("FEin6") },
      },
      menu "MDaso3" { text = "Konfiguration",
        menuitem "MDaso3_1_J" { text = "Justage", on_select = function() konfiguration.einstellnormale_zeigen() end },
        menuitem "MDaso3_2" { text = "Pruefstift-Normale", on_select = function() konfiguration.satzliste(6) end },
        menuitem "MDaso3_3" { text = "Einstellnormale",
          on_select = function() konfiguration.einstellnormale_zeigen() end },
        menuitem "MDaso3_4" { text = "Kontaktkugeln",
          on_select = function()
            konfiguration.tabelle_oeffnen(FConf4, function() ISElKontakt(Kontakttabelle.value, 0, 1, VarKugeleinheit) end)
          end },
        menuitem "MDaso3_5" { text = "Messkugeln", on_select = function() konfiguration.satzliste(1) end },
        menuitem "MDaso3_6" { text = "Messdraehte", on_select = function() konfiguration.satzliste(0) end },
        menuitem "MDaso3_7" { text = "Messkraefte",
          on_select = function()
            konfiguration.tabelle_oeffnen(FConf7, function() ISPower(0, 1, VarKrafteinheit) end)
          end },
        menuitem "MDaso3_8" { text = "Endmasse", on_select = function() konfiguration.satzliste(2) end },
        menuitem "MDaso3_Sinus" { text = "Sinustisch", on_select = function() konfiguration.sinustisch_zeigen() end },
        menuitem "MDaso3_10" { text = "Zahnradkugeln", on_select = function() konfiguration.satzliste(3) end },
        menuitem "MDaso3_11" { text = "Tasterstift", on_select = function() konfiguration.satzliste(4) end },
        menuitem "MDaso3_14" { text = "Korrekturwerte",
          on_select = function() konfiguration.korrektur_oeffnen(konfiguration.korrekturachse()) end },
        menuitem "M3_S" { text = "Service", on_select = oeffnet("FService") },
        menuitem "MDaso3_Satzpositionen" { text = "Endmasssatz", on_select = oeffnet("FSatzpositionen") },
        menuitem "MDaso3_1_A" { text = "Justage A", on_select = function() konfiguration.einstellnormale_zeigen() end },
        menuitem "MDaso3_12" { text = "Zahnradrollen", on_select = function() konfiguration.satzliste(5) end },
        menuitem "MDaso3_13" { text = "Achskorrektur",
          on_select = function() konfiguration.korrektur_oeffnen(konfiguration.korrekturachse()) end },
        menuitem "MDaso3_15" { text = "Messschieber", on_select = zeigt("FConf91") },
        menuitem "MDaso3_16" { text = "Messkraftliste", on_select = oeffnet("FConf12") },
        menuitem "MDaso3_Velkar" { text = "Taster", on_select = oeffnet("FConf1_T") },
        menuitem "MDaso3_Velkar2" { text = "Tastersatz", on_select = oeffnet("FConf1_T2") },
      },
      menu "MDaso4" { text = "Protokoll",
        menuitem "MDaso4_0" { text = "Protokoll laden ...", on_select = function() protokoll.protokoll_laden() end },
        menuitem "MDaso4_2" { text = "Drucken ...", on_select = function() ISPrintOutRecord(1) end },
        menuitem "MDaso4_1" { text = "Beenden", on_select = function() stop() end },
      },
      menu "MDaso5" { text = "Sprache / Language",
        menuitem "MDaso5_1" { text = "Deutsch", on_select = function() sprache(1) end },
        menuitem "MDaso5_2" { text = "English", on_select = function() sprache(2) end },
        menuitem "MDaso5_3" { text = "Francais", on_select = function() sprache(3) end },
        -- The Japanese font of the dialog and the prints, on or off from
        -- the next start of the program.
        menuitem "MDaso5_Japan1" { text = "Japan", on_select = function() japanische_schrift(1) end },
        menuitem "MDaso5_Japan0" { text = "Japan", on_select = function() japanische_schrift(0) end },
      },
      table.unpack(weitere_menues()),
    },
    -- The main title inside the window, beside the frame's title bar.
    statictext "SttKopf" { xleft = 20, ytop = 630, width = 600, height = 30, text = "" },
    -- The program's name, the correction-value caption and the degree sign
    -- take their texts from the start configuration and the language, but
    -- the main window has nothing to show beside them (its frame and its
    -- foot name the program): they stay hidden.
    statictext "StWInfo1" { xleft = 20, ytop = 30, width = 300, height = 24, text = "DASO-MS", visible = false },
    statictext "SttMeas1_1" { xleft = 20, ytop = 60, width = 300, height = 24, text = "" },
    -- The task's current point and the measuring-system caption take their
    -- texts from the language and the task road, but the main window has no
    -- value to show beside them: they stay hidden.
    statictext "SttMeas1_4" { xleft = 330, ytop = 60, width = 60, height = 24, text = "", visible = false },
    statictext "SttC9_1" { xleft = 20, ytop = 90, width = 300, height = 24, text = "", visible = false },
    statictext "SttC9_5" { xleft = 20, ytop = 120, width = 300, height = 24, text = "", visible = false },
    statictext "SttZwert_2_L" { xleft = 330, ytop = 120, width = 260, height = 24, text = "" },
    statictext "SttZwert_3_L" { xleft = 330, ytop = 140, width = 260, height = 24, text = "", visible = false },
    statictext "SttZwert_5_L" { xleft = 330, ytop = 160, width = 260, height = 24, text = "", visible = false },
    statictext "SttGrad" { xleft = 330, ytop = 90, width = 30, height = 24, text = "", visible = false },
    radiobutton "RdbnFSet8_tmm" { xleft = 600, ytop = 90, width = 80, height = 24, text = "mm" },
    radiobutton "RdbnFSet8_tmy" { xleft = 690, ytop = 90, width = 80, height = 24, text = "um", active = true },
    -- The measuring system's configuration (instrument type and devices).
    pushbutton "PushReferenzKonf" { xleft = 600, ytop = 130, width = 200, height = 28, text = "Konfiguration",
      on_select = oeffnet("FInst") },
    -- The reversal searches (F3 to F6).
    pushbutton "PushMeasMax" { xleft = 20, ytop = 170, width = 140, height = 28, text = "max",
      on_select = function(self) messablauf.umkehrsuche(1) end },
    pushbutton "PushMeasMin" { xleft = 170, ytop = 170, width = 140, height = 28, text = "min",
      on_select = function(self) messablauf.umkehrsuche(2) end },
    pushbutton "PushMeasDynMax" { xleft = 320, ytop = 170, width = 140, height = 28, text = "dyn. max",
      on_select = function(self) messablauf.umkehrsuche(3) end },
    pushbutton "PushMeasDynMin" { xleft = 470, ytop = 170, width = 140, height = 28, text = "dyn. min",
      on_select = function(self) messablauf.umkehrsuche(4) end },
    pushbutton "PushMeasPlus" { xleft = 620, ytop = 170, width = 40, height = 28, text = "+" },
    pushbutton "PushMeasMinus" { xleft = 670, ytop = 170, width = 40, height = 28, text = "-" },
    pushbutton "PushMeasWdh" { xleft = 20, ytop = 210, width = 140, height = 28, text = "Repeat",
      on_select = function(self)
        if AufgabeLaeuft.value ~= 0 then messablauf.punkte_neu(2) else messablauf.messaufgabe_starten() end
      end },
    pushbutton "PushMeasAusw" { xleft = 170, ytop = 210, width = 140, height = 28, text = "",
      on_select = function(self) messablauf.auswerten() end },
    pushbutton "PushMeasGggMw" { xleft = 320, ytop = 210, width = 140, height = 28, text = "",
      on_select = function(self) messablauf.messaktion(4, 0) end },
    -- The machine's emblem, which the start configuration moves by
    -- instrument type; it names nothing the operator works with, so it
    -- stays hidden.
    image "RIconAFocus" { xleft = 103, ytop = 450, width = 32, height = 32, picture = B_Maschine, visible = false },
    -- Nested group boxes the start configuration scales level by level; they
    -- show nothing of their own and stay hidden.
    groupbox "GboxKuv1" { xleft = 500, ytop = 400, width = 400, height = 200, title = "DASO-MS", visible = false,
      statictext "SttKuvG1" { xleft = 10, ytop = 20, width = 200, height = 20, text = "" },
      groupbox "GboxKuv2" { xleft = 10, ytop = 50, width = 300, height = 120, title = "",
        statictext "SttKuvG2" { xleft = 10, ytop = 20, width = 200, height = 20, text = "" },
        groupbox "GboxTasten" { xleft = 10, ytop = 50, width = 200, height = 60, title = "",
          statictext "SttTaste1" { xleft = 10, ytop = 20, width = 50, height = 20, text = "1" },
        },
      },
    },
    table.unpack(verfahrenstasten()),
  }
end

-- The measuring parameters' window from the measuring menu: the method
-- list and the page lines the core holds.
function aktpar_zeigen()
  ISFillLb(LstbAuswahl, 0, 1)
  FAktpar.visible = true
end
-- The short display beside the main window, opened from the measuring
-- menu with the points of the series under way; while it shows, its list
-- follows the measuring window's.
function kurzanzeige_zeigen()
  ISFillLb(LstbMeas2_K, 0, 1)
  FConf_Kurzanzeige.visible = true
end
function kurzanzeige_folgen()
  if FConf_Kurzanzeige.visible then ISFillLb(LstbMeas2_K, 0, 1) end
end

-- The short display beside the main window: value, yoke, reversal and
-- force groups and its own point list.
function bildschirm.FConf_Kurzanzeige()
  return bedienfenster("FConf_Kurzanzeige", "DASO-MS", 700, 340, 300, 370, {
    groupbox "GboxDemoKurz_Geschw" { xleft = 10, ytop = 10, width = 280, height = 100, title = "" },
    statictext "Stt_Kurzanzeige_oben" { xleft = 10, ytop = 115, width = 180, height = 20, text = "" },
    pushbutton "PushMeasAusw_K" { xleft = 190, ytop = 112, width = 100, height = 26, text = "",
      on_select = function(self) messablauf.auswerten() end },
    gruppe("GboxKurzWerte", "", 10, 140, 280, 60, {
      gruppe("GboxxWert_K", "", 5, 5, 130, 24, {}),
      gruppe("GboxyWert_K", "", 140, 5, 130, 24, {}, { xraster = 8, yraster = 1 }),
      gruppe("GboxKurzKraft", "", 5, 30, 270, 24, { gruppe("GboxMahrkraft_kurz", "", 2, 2, 260, 20, {}) }),
    }),
    gruppe("GboxAnzeige_K", "", 10, 205, 135, 30, {}),
    gruppe("GboxUmkehrpunkt_K2", "", 150, 205, 140, 30, {}),
    gruppe("GboxXquer_K", "", 10, 240, 135, 30, {}),
    gruppe("GboxDemoXZ_K", "", 150, 240, 140, 30, {}),
    listbox "LstbMeas2_K" { xleft = 10, ytop = 275, width = 280, height = 80 },
  })
end

return bausteine.modul("hauptfenster.lua", {
  variablen = variablen,
  kurzanzeige_folgen = kurzanzeige_folgen,
  menutitel = menutitel,
  sprache = sprache,
})
