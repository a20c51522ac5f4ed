-- The dialog file of kuvxp (the program loads it as "sicht.dll"): the
-- dialog with its colours, variables, records, the message box and the
-- measuring timer, the start, exit and timer rules, and the windows in their
-- order. The windows stand whole in the files of their screen group, which
-- this file includes from the program folder:
--   aufrufe.lua        the extern declarations of the bound functions (written
--                      by the build from the program's list of bound functions
--                      into its own dialog folder, build/app/dialog, from where
--                      it comes into the program folder)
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

-- The functions of this file that no other screen calls.
local neue_fenster

include("aufrufe.lua")
local bausteine = include("bausteine.lua")
local bildschirm, meldungen, verbinde = bausteine.bildschirm, bausteine.meldungen, bausteine.verbinde
local hauptfenster = include("hauptfenster.lua")
local messablauf = include("messablauf.lua")
local messen = include("messen.lua")
local protokoll = include("protokoll.lua")
local lehre = include("lehre.lua")
local parameter = include("parameter.lua")
local messmittel = include("messmittel.lua")
local einstellungen = include("einstellungen.lua")
local konfiguration = include("konfiguration.lua")
local endmassauswahl = include("endmassauswahl.lua")
local optionen = include("optionen.lua")

-- All windows of the screens above.
function neue_fenster()
  return verbinde(meldungen(), messmittel.satzfenster_ab(), einstellungen.einstellfenster(), konfiguration.konfigurationsfenster(), protokoll.protokollfenster(),
                 optionen.optionsfenster())
end

dialog "KUVXP" {
  on_start = function(self)
    ISSprache0()
    hauptfenster.menutitel()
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
  -- Whether a measuring task runs.
  variable "AufgabeLaeuft" { type = "integer", value = 0 },
  record "RecKanal" { ".T1", ".T2", ".T3" },

  messagebox "Messagebox1" { title = "DASO-MS", text = "", buttons = { 1 }, icon = 1, defbutton = 1 },

  -- While a measuring task runs the timer calls the live display.
  timer "TimMeas" { interval = 100, active = false,
    on_tick = function(self)
      if AufgabeLaeuft.value ~= 0 then messablauf.messtakt() end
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
  -- The variables that several screens share (a screen's own variables
  -- stand in its file): the method and sub-method chosen, the unit
  -- captions the table windows hand to their editors, the contact ball
  -- table shown (0 stylus, 1 task), the nominal size and deviation of a
  -- gauge block, the query answers (room for the longest copied text) and
  -- the texts of a parameter row's window.
  variable "VarVerfahren" { type = "integer", value = 0 },
  variable "VarUnterverfahren" { type = "integer", value = 0 },
  variable "VarKrafteinheit" { type = "string", value = "" },
  variable "VarKugeleinheit" { type = "string", value = "" },
  variable "Kontakttabelle" { type = "integer", value = 1 },
  variable "VarBlockNenn" { type = "string", value = "" },
  variable "VarAbfrage" { type = "string", value = string.rep(" ", 200) },
  variable "VarBlockAbw" { type = "string", value = "" },
  variable "VarFenster1" { type = "string", value = "" },
  variable "VarFenster2" { type = "string", value = "" },
  variable "VarFenster3" { type = "string", value = "" },
  variable "VarFenster4" { type = "string", value = "" },
  bildschirm.FLehrenwahl(),

  bildschirm.FMessbed(),
  bildschirm.FKegel(),
  bildschirm.FConf5_6(),
  bildschirm.FConf6(),
  bildschirm.FConf2(),
  bildschirm.FConfSinus(),
  -- The position and term display of a measuring-means task.
  bildschirm.FRecMM(),
  -- The instrument kind and reference sizes of the task, opened from FRecMM.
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
  bildschirm.FEndmassAuswahl(),
  -- End of the choice and parameter screens.

  -- The screens' own variables, then the windows of the screen groups.
  table.unpack(verbinde(hauptfenster.variablen(), lehre.variablen(), parameter.variablen(), messmittel.variablen(),
                        konfiguration.variablen(), endmassauswahl.variablen(), messen.messbildschirme(), neue_fenster())),
}
