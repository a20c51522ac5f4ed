-- The dialog file of kuvxp (the program loads it as "sicht.dll"): the
-- dialog with its colours, variables, records, the message box and the
-- measuring timer, the start, exit and timer rules, and the windows in their
-- order. The windows stand whole in the files of their screen group, which
-- this file includes from the program folder:
--   aufrufe.lua        the extern declarations of the bound functions (written
--                      by the build from the program's list of bound functions)
--   bausteine.lua      layout helpers, window list, message texts
--   hauptfenster.lua   main window, start windows, short display
--   messablauf.lua     the task road's rules
--   messen.lua         measuring window, chart window, result page
--   protokoll.lua      record windows, header texts, exports
--   lehre.lua          gauge selection and result box
--   parameter.lua      measuring parameters and the parameter screen
--   messmittel.lua     measuring means, gauge-block sets, CSV values
--   einstellungen.lua  settings screens
--   konfiguration.lua  configuration screens and set windows
--   endmassauswahl.lua the gauge-block selection of a setting standard
--   optionen.lua       series, zero and inclination, print, header, mean
--
-- Positions are dialog units at a screen factor of 1 (1024 x 768); the
-- start configuration scales every object by the screen factor.
-- Menu headers take the title of the window they stand for (the language
-- gives windows their titles; menus have none of their own in the kit).

include("aufrufe.lua")
include("bausteine.lua")
include("hauptfenster.lua")
include("messablauf.lua")
include("messen.lua")
include("protokoll.lua")
include("lehre.lua")
include("parameter.lua")
include("messmittel.lua")
include("einstellungen.lua")
include("konfiguration.lua")
include("endmassauswahl.lua")
include("optionen.lua")

-- All windows of the screens above.
function neue_fenster()
  return verbinde(meldungen(), satzfenster_ab(), einstellfenster(), konfigurationsfenster(), protokollfenster(),
                 optionsfenster())
end

dialog "KUVXP" {
  on_start = function(self)
    ISSprache0()
    menutitel()
  end,
  on_exit = function(self)
    Fnl_KuvDaten(0)
    -- The printer settings of the run released.
    Fdv_EndeDrucken()
  end,
  xraster = 1, yraster = 1,

  color "Weiss" { rgb = 0xFFFFFF },
  color "Grau" { rgb = 0xD8D8D8 },
  color "Rot" { rgb = 0xFF0000 },
  tile "B_daso_mbe" { file = "daso_logo.png" },
  -- The emblem of the length measuring machine on the main window.
  tile "B_Maschine" { file = "maschine.png" },
  -- The pictures of the method groups on the main window's keys.
  tile "B_Verfahren1" { file = "verfahren_1.png" },
  tile "B_Verfahren3" { file = "verfahren_3.png" },
  tile "B_Verfahren5" { file = "verfahren_5.png" },
  tile "B_Verfahren6" { file = "verfahren_6.png" },
  tile "B_Verfahren7" { file = "verfahren_7.png" },
  tile "B_Verfahren8" { file = "verfahren_8.png" },
  tile "B_Verfahren9" { file = "verfahren_9.png" },
  tile "B_Verfahren10" { file = "verfahren_10.png" },
  tile "B_Verfahren11" { file = "verfahren_11.png" },
  tile "B_Verfahren12" { file = "verfahren_12.png" },
  -- Records are shown in a fixed-pitch face, as they are printed, so that
  -- their columns line up.
  font "FontProtokoll" { family = "Monospace", size = 9 },

  variable "Breite" { type = "integer", value = 4 },
  variable "GCD" { type = "integer", value = 0 },
  variable "Instrument" { type = "integer", value = 0 },
  variable "Idmfont1" { type = "integer", value = 0 },
  variable "Lurn" { type = "integer", value = 0 },
  variable "Ueber_Com" { type = "integer", value = 0 },
  variable "ZX2" { type = "integer", value = 0 },
  variable "X34DASOtop" { type = "integer", value = 0 },
  variable "Status_Dbf" { type = "integer", value = 0 },
  variable "Status_RecoA" { type = "integer", value = 0 },
  variable "VzAnzeige" { type = "integer", value = 0 },
  variable "Gklasse" { type = "string", value = "" },
  variable "TextCancel" { type = "string", value = "Cancel" },
  variable "TextRepeat" { type = "string", value = "Repeat" },
  -- What the event rules have seen: the start events, the jog events and
  -- whether a measuring task runs.
  variable "Startereignisse" { type = "string", value = "" },
  variable "Tippereignisse" { type = "string", value = "" },
  variable "AufgabeLaeuft" { type = "integer", value = 0 },
  record "RecKanal" { ".T1", ".T2", ".T3" },

  messagebox "Messagebox1" { title = "DASO-MS", text = "", buttons = { 1 }, icon = 1, defbutton = 1 },

  -- While a measuring task runs the timer calls the live display.
  timer "TimMeas" { interval = 100, active = false,
    on_tick = function(self)
      if AufgabeLaeuft.value ~= 0 then messtakt() end
    end },

  bildschirm.FKuv_ANF(),
  bildschirm.FKuv_ANF_GCD(),

  bildschirm.FKuv(),

  -- Windows that the menus open and whose titles the menu headers take.
  bildschirm.FAktpar(),
  bildschirm.FGage(),
  bildschirm.FRec(),

  -- The settings windows the start configuration arranges per instrument type.
  bildschirm.FSet1(),
  bildschirm.FSet2(),
  bildschirm.FConf1(),
  bildschirm.FConf4(),
  bildschirm.FConf7(),
  bildschirm.FConf_Kurzanzeige(),
  -- Choice and parameter screens: gauge selection with tolerance
  -- calculation (FLehrenwahl), the measuring-parameter screen with the
  -- instrument and load objects (FMessbed), the configuration set screens
  -- (FConf5_6, FConf6, FConf2, FConf5, FConf13, FConf10), the measuring-
  -- means task display (FRecMM), the gauge-block set positions
  -- (FSatzpositionen) and CSV values (FCsv); the table fields of FConf1,
  -- FConf4 and FConf7 stand in those windows, the correction values in
  -- FConf9 and the quality-system values in FQsys.
  variable "VarLehrentyp" { type = "integer", value = 0 },
  variable "VarLehrenart" { type = "integer", value = 0 },
  variable "VarMass1" { type = "string", value = "" },
  variable "VarMass2" { type = "string", value = "" },
  variable "VarVerfahren" { type = "integer", value = 0 },
  variable "VarUnterverfahren" { type = "integer", value = 0 },
  variable "VarFeldtext" { type = "string", value = "" },
  variable "VarHardware" { type = "integer", value = 0 },
  -- The error text of the set-up check is copied into this variable's text:
  -- its start value keeps room for the longest text.
  variable "VarMessbedText" { type = "string", value = string.rep(" ", 160) },
  variable "Rasterkonstante" { type = "integer", value = 0 },
  -- The method chosen on the selection canvas, the highest method number
  -- and the canvas events FKuv got.
  variable "VerfahrenHoechst" { type = "integer", value = 19 },
  variable "Auswahlereignisse" { type = "string", value = "" },
  -- Unit captions the table windows hand to their editors, the contact
  -- ball table shown (0 stylus, 1 task), the CSV file, the first shown
  -- correction value, the instrument and grade selectors and the loads.
  variable "VarKrafteinheit" { type = "string", value = "" },
  variable "VarKugeleinheit" { type = "string", value = "" },
  variable "VarNormaleinheit" { type = "string", value = "" },
  variable "Kontakttabelle" { type = "integer", value = 1 },
  variable "VarCsvDatei" { type = "string", value = "" },
  variable "KwStart" { type = "integer", value = 0 },
  variable "VarInstrumentwahl" { type = "integer", value = 0 },
  variable "VarGuetewahl" { type = "integer", value = 1 },
  variable "VarSeite1" { type = "integer", value = 0 },
  variable "VarSeite2" { type = "integer", value = 0 },
  variable "VarStufe1" { type = "integer", value = 1 },
  variable "VarStufe2" { type = "integer", value = 1 },
  variable "VarLasttext" { type = "string", value = "" },
  variable "VarSatzdatei" { type = "string", value = "" },
  variable "VarBlockNenn" { type = "string", value = "" },
  variable "VarBlockOben" { type = "string", value = "" },
  variable "VarBlockUnten" { type = "string", value = "" },
  variable "VarBlockDritt" { type = "string", value = "" },
  -- The parameter screen's query answers (room for the longest copied
  -- text), the preset of the point counts, the texts of the text-change log
  -- and the instrument type of the instrument change.
  variable "VarAbfrage" { type = "string", value = string.rep(" ", 200) },
  variable "VarVorgabetext" { type = "string", value = "" },
  variable "VarPunkte" { type = "string", value = "" },
  variable "VarZweitpunkte" { type = "string", value = "" },
  variable "VarKennung" { type = "string", value = "" },
  variable "VarBediener" { type = "string", value = "" },
  variable "VarVerfahrenstext" { type = "string", value = "" },
  variable "VarNormWert" { type = "string", value = "" },
  variable "VarNormName" { type = "string", value = "" },
  variable "VarNormZweit" { type = "string", value = "" },
  variable "VarBlockAbw" { type = "string", value = "" },
  variable "VarBlockText" { type = "string", value = "" },
  -- The texts of a parameter row's window, the correction values' texts,
  -- the set file and the reference set's texts.
  variable "VarFenster1" { type = "string", value = "" },
  variable "VarFenster2" { type = "string", value = "" },
  variable "VarFenster3" { type = "string", value = "" },
  variable "VarFenster4" { type = "string", value = "" },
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
  variable "VarSatzname" { type = "string", value = "" },
  variable "VarSatztitel" { type = "string", value = "" },
  variable "VarKugelflag1" { type = "integer", value = 1 },
  variable "VarKugelflag2" { type = "integer", value = 0 },
  -- The gauge library's texts for the gauge data list and the country word
  -- of the GOST norm names in the current language.
  variable "VarLehrentext" { type = "string", value = "" },
  -- The working record through which a gauge taken reaches the core.
  variable "VarArbeitssatz" { type = "string", value = "temp\\aktpar.db" },
  variable "VarGostwort" { type = "string", value = "GOST" },
  bildschirm.FLehrenwahl(),

  bildschirm.FMessbed(),
  -- The taper definition of the parameter screen: its kind and texts.
  variable "VarKegelart" { type = "integer", value = 1 },
  variable "VarKegelZ" { type = "string", value = "" },
  variable "VarKegelN" { type = "string", value = "" },
  variable "VarKegelW" { type = "string", value = "" },
  bildschirm.FKegel(),
  -- The set list of one set type and the windows of wire and gauge-block sets.
  variable "VarSatzArt" { type = "integer", value = 0 },
  variable "VarDrahttext" { type = "string", value = "" },
  -- The intermediate gauge block of the open wire series.
  variable "VarZwEin" { type = "integer", value = 0 },
  variable "VarZwZweit" { type = "integer", value = 0 },
  variable "VarZwGroesse" { type = "string", value = "" },
  variable "VarZwGrenze" { type = "string", value = "" },
  bildschirm.FConf5_6(),
  bildschirm.FConf6(),
  bildschirm.FConf2(),
  -- The sine-table setting of the task.
  variable "VarSinus" { type = "string", value = "" },
  variable "VarSinusEinheit" { type = "string", value = "" },
  bildschirm.FConfSinus(),
  -- The position and term display of a measuring-means task.
  bildschirm.FRecMM(),
  -- The instrument kind and reference sizes of the task, opened from FRecMM.
  variable "VarPruefmitteltext" { type = "string", value = "" },
  bildschirm.FPruefmittel(),
  -- The set windows of measuring balls (FConf5) and check-pin standards (FConf13).
  bildschirm.FConf5(),
  bildschirm.FConf13(),
  -- The set windows of gear-testing balls and rolls and of stylus constants.
  bildschirm.FConf10(),
  -- The positions of the open gauge-block set and of the reference set.
  bildschirm.FSatzpositionen(),
  -- Values taken from a CSV file: the file's sections, the rows of the
  -- section chosen and which rows are taken.
  bildschirm.FCsv(),
  -- The gauge-block selection of a setting standard: the target and the
  -- assortment names, the total and the six stacked blocks as the core
  -- hands them back, the confirmed text and the assortment's switch.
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
  bildschirm.FEndmassAuswahl(),
  -- End of the choice and parameter screens.

  table.unpack(verbinde(messbildschirme(), neue_fenster())),
}
