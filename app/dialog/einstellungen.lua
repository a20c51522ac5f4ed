-- Settings screens: the settings pages FSet1 and FSet2 that the start
-- configuration arranges per instrument type, and the windows of measuring
-- load, storing, channels, settings, instrument, temperature, interface,
-- units, the parameter page, limits, display, info and instrument change.

local T, P, R, C, E, L, O = statictext, pushbutton, radiobutton, checkbox, edittext, listbox, popup

-- Settings: measuring load, storing, channels, settings, instrument,
-- temperature, interface, units and the parameter page.
-- The instrument types of the measuring system (the core's numbers 1 to
-- 10): counter-card scales, with the encoder box, probes and serial gauges.
geraetetypen = {
  "1 Zaehlerkarte, Massstab X", "2 Zaehlerkarte, Massstaebe X und Z", "3 Zaehlerkarte, Massstaebe X und Y",
  "4 Zaehlerkarte mit Encoderbox", "5 Taster mit Encoderbox", "6 Taster, Kanal 5",
  "7 Taster ohne Referenz, Kanal 5", "8 Serieller Taster 1", "9 Serieller Taster 2", "10 Serieller Taster 3",
}

-- The counter card's channels: the commands that switch channel k on and
-- off and the query code that tells its state (above 1: on).
local kanalbefehle = { { 15, 16, 9 }, { 9, 10, 5 }, { 11, 12, 6 }, { 17, 18, 10 }, { 19, 20, 11 } }
function kanal_schalten(k, ein)
  Fnv_SetParam(ein and kanalbefehle[k][1] or kanalbefehle[k][2], 0)
end
-- Opens the channels with the state the core holds.
function kanaele_zeigen()
  for k = 1, 5 do _ENV["CbEin4_Kanal" .. k].active = Fnl_AskParam2Text(kanalbefehle[k][3], VarAbfrage, 0) > 1 end
  FEin4.visible = true
end

-- The length unit shown (0 mm, 1 inch); the parameter screen shows its
-- values in it.
function einheit_setzen(zoll)
  Fnv_SetParam(38, zoll)
  if FMessbed.visible then GNMeasCond(VarVerfahren.value, VarUnterverfahren.value) end
end

-- Opens the instrument change with the instrument type the core holds.
function geraetewechsel_zeigen()
  local typ = Fnl_AskParam2Text(97, VarAbfrage, 0)
  if typ >= 1 and typ <= #geraetetypen then PopInst7.activeitem = typ end
  FInst.visible = true
end

function einstellfenster()
  return {
    fenster("FLoad", 150, 100, 520, 300, verbinde(
      zeilen(10, 10, 200, 260, { { "SttLoad1", "Messlast" }, { "SttLoad2", "Seite 1" }, { "SttLoad3", "Seite 2" },
                                 { "SttLoad4", "Last" }, { "SttLoad5", "Stufe" } }),
      tasten(10, 240, { { "PushLoadOK", "OK", schliesst("FLoad") }, { "PushLoadPos", "Laden", function() positionsdatei(true) end } }))),
    fenster("FStore_A", 150, 100, 420, 160, tasten(10, 100, {
      { "PushSavePos", "Speichern", function() positionsdatei(false) end }, { "PushStoreA_Ende", "Schliessen", schliesst("FStore_A") } })),
    fenster("FEin4", 120, 80, 560, 380, verbinde(
      zeilen(10, 10, 260, 100, { { "SttEin4_1", "Kanal" }, { "SttEin4_2", "Zustand" }, { "SttEin4_3", "Geraet" },
                                 { "SttEin4_4", "X" }, { "SttEin4_5", "Z" }, { "SttEin4_6", "Karte" } }),
      teile(380, 10, 160, 24, 30, 1, {
        { R, "RdbnEin4_0", "Kanal", { active = true } }, { R, "RdbnEin4_1", "Ein" }, { R, "RdbnEin4_2", "Aus" },
        { R, "RdbnEin4_3", "Ein" }, { R, "RdbnEin4_4", "Ein" },
      }),
      teile(10, 190, 160, 22, 0, 3, { { T, "SttCard1", "Karte 1" }, { T, "SttCard2", "Karte 2" }, { T, "SttCard3", "Karte 3" } }),
      -- The counter card's channels 1 to 5: each switched on or off at once.
      teile(10, 230, 90, 24, 0, 5, {
        { C, "CbEin4_Kanal1", "1", { on_select = function(self) kanal_schalten(1, self.active) end } },
        { C, "CbEin4_Kanal2", "2", { on_select = function(self) kanal_schalten(2, self.active) end } },
        { C, "CbEin4_Kanal3", "3", { on_select = function(self) kanal_schalten(3, self.active) end } },
        { C, "CbEin4_Kanal4", "4", { on_select = function(self) kanal_schalten(4, self.active) end } },
        { C, "CbEin4_Kanal5", "5", { on_select = function(self) kanal_schalten(5, self.active) end } },
      }),
      tasten(10, 320, { { "PushEin4_OK", "OK", schliesst("FEin4") } }))),
    fenster("FEin6", 120, 80, 560, 360, verbinde(
      zeilen(10, 10, 260, 200, { { "SttEin6_1", "Einstellungen" }, { "SttEin6_6", "Schnittstelle" },
                                 { "SttEin6_7", "Baudrate" }, { "SttEin6_8", "Datenbits" }, { "SttEin6_9", "Paritaet" } }),
      zeilen(10, 160, 260, 200, { { "SttSeriell1", "COM 1" }, { "SttSeriell2", "COM 2" }, { "SttSeriell3", "COM 3" },
                                  { "SttSeriell4", "COM 4" } }),
      tasten(10, 300, { { "PushEin6_OK", "OK", schliesst("FEin6") } }))),
    -- Not scaled: positions in raster units of 10 by 16.
    fenster("FSet3", 150, 100, 520, 320, {
      pushbutton "PushFSet3_OK" { xleft = 1, ytop = 16, width = 12, height = 2, text = "OK", on_select = schliesst("FSet3") },
    }),
    fenster("FSet5", 150, 100, 560, 200, verbinde(
      zeilen(10, 10, 500, 10, { { "SttFSet5_1", "Endmasse" }, { "SttFSet5_2", "Temperatur" } }),
      tasten(10, 140, { { "PushFSet5_OK", "OK", schliesst("FSet5") } }))),
    fenster("FSet7", 150, 100, 420, 160, verbinde(
      zeilen(10, 10, 300, 10, { { "SttFSet7_1", "Schnittstelle" } }),
      tasten(10, 100, { { "PushFSet7_OK", "OK", schliesst("FSet7") } }))),
    fenster("FSet8", 150, 100, 460, 240, verbinde(
      zeilen(10, 10, 200, 200, { { "SttFSet8_1", "Einheit" }, { "SttFSet8_N", "Nennmass" }, { "SttFSet8_T", "Toleranz" } }),
      teile(10, 100, 120, 24, 0, 2, {
        { R, "RdbnFSet8_mm", "mm", { active = true, on_select = function(self) einheit_setzen(0) end } },
        { R, "RdbnFSet8_in", "inch", { on_select = function(self) einheit_setzen(1) end } } }),
      tasten(10, 180, { { "PushFSet8_OK", "OK", schliesst("FSet8") } }))),
    fenster("FFnstP1", 100, 60, 700, 460, verbinde(
      zeilen(10, 10, 300, 10, {
        { "SttFnstP1_0", "Parameter" }, { "SttFnstP1_1", "" }, { "SttFnstP1_3", "" }, { "SttFnstP1_4", "" },
        { "SttFnstP1_4a", "" }, { "SttFnstP1_4b", "" }, { "SttFnstP1_4c", "" }, { "SttFnstP1_4d", "" },
        { "SttFnstP1_5", "" }, { "SttFnstP1_6", "" },
      }),
      teile(330, 10, 170, 24, 30, 2, {
        { R, "RdbnFnstP1_01", "mm", { active = true } }, { R, "RdbnFnstP1_02", "inch" },
        { R, "RdbnFnstP1_11", "mm", { active = true } }, { R, "RdbnFnstP1_12", "inch" },
        { R, "RdbnFnstP1_21", "mm", { active = true } }, { R, "RdbnFnstP1_22", "inch" },
        { R, "RdbnFnstP1_51", "mm", { active = true } }, { R, "RdbnFnstP1_52", "inch" },
        { R, "RdbnFnstP1_43", "" },
      }),
      tasten(10, 400, { { "PushFnstP1_OK", "OK", schliesst("FFnstP1") } }))),
    fenster("FSp_Ggg", 120, 80, 520, 260, verbinde(
      zeilen(10, 10, 460, 10, { { "SttSp_Ggg0", "Gewinde" }, { "SttSp_Ggg6", "" }, { "SttSp_Ggg7", "" },
                                { "SttSp_Ggg8", "" } }),
      tasten(10, 200, { { "PushSp_Ggg2", "Abbruch", schliesst("FSp_Ggg") } }))),
    fenster("FSp_A", 120, 80, 520, 240, verbinde(
      zeilen(10, 10, 460, 10, { { "SttSp_A_0", "Grenzen" }, { "SttSp_A_6", "" }, { "SttSp_A_7", "" } }),
      tasten(10, 180, { { "PushSp_A_2", "Abbruch", schliesst("FSp_A") } }))),
    fenster("W_GggSteigung", 120, 80, 460, 160, tasten(10, 100, {
      { "PushGggExport", "Export" }, { "PushGgg_Ende", "Schliessen", schliesst("W_GggSteigung") } })),
    fenster("W_Mb_T", 120, 80, 420, 160, tasten(10, 100, { { "PushMb_T_Ende", "OK", schliesst("W_Mb_T") } })),
    fenster("W_Mb_A", 120, 80, 420, 160, tasten(10, 100, { { "PushMb_A_Ende", "OK", schliesst("W_Mb_A") } })),
    fenster("FAnzmm", 120, 80, 560, 360, verbinde(
      zeilen(10, 10, 200, 300, { { "Stt_M1320_1", "Anzeige" }, { "Stt_M1320_2", "" }, { "Stt_M1320_3", "" },
                                 { "Stt_M1320_4", "" }, { "Stt_M1320_5", "" }, { "Stt_M1320_6", "" },
                                 { "SttImg_2", "" }, { "SttMakro0", "" } }),
      tasten(10, 300, { { "PushAnzmm_OK", "OK", schliesst("FAnzmm") } }))),
    fenster("FInfo", 200, 150, 460, 200, verbinde(
      zeilen(10, 10, 400, 10, { { "SttHlnfo2", "DASO-MS" }, { "SttHlnfo3", "" }, { "SttHlnfo4", "" } }),
      tasten(10, 140, { { "PushInfo_OK", "OK", schliesst("FInfo") } }))),
    -- The instrument change: the measuring system's instrument type from
    -- its list (item k is type k); the change key hands it to the core.
    fenster("FInst", 100, 60, 640, 420, verbinde(
      zeilen(10, 10, 220, 300, {
        { "StFInst1", "" }, { "StFInst2", "Messgeraet" }, { "StFInst3", "Typ" }, { "StFInst4", "Seriennummer" },
        { "StFInst5", "Auswahl" }, { "StFInst6", "Z" }, { "StFInst7", "Kalibriert" },
        { "StFInst8", "Y" }, { "StFInst9", "Pruefer" }, { "StFInst10", "Datum" },
      }),
      { popup "PopInst7" { xleft = 240, ytop = 122, width = 300, height = 22, items = geraetetypen } },
      tasten(10, 360, { { "PushFInst_Wechsel", "Wechseln", function(self)
                          if PopInst7.activeitem >= 1 then Fnl_AskParam2Text(97, VarAbfrage, PopInst7.activeitem) end
                          FInst.visible = false
                        end },
                        { "PushFInst_Abbruch", "Abbruch", schliesst("FInst") } }))),
  }
end

-- The settings windows the start configuration arranges per instrument type.
function bildschirm.FSet1()
  return window "FSet1" { xleft = 50, ytop = 50, width = 760, height = 400, title = "FSet1", visible = false,
    statictext "SttFSet1_1" { xleft = 10, ytop = 10, width = 200, height = 20, text = "" },
    groupbox "GboxFSet1" { xleft = 10, ytop = 40, width = 300, height = 60, title = "" },
    statictext "SttFSet1_5" { xleft = 10, ytop = 110, width = 200, height = 20, text = "" },
    statictext "SttFSet1_6" { xleft = 10, ytop = 140, width = 200, height = 20, text = "" },
    statictext "SttFSet1_7" { xleft = 10, ytop = 170, width = 200, height = 20, text = "" },
    statictext "SttFSet1_8" { xleft = 10, ytop = 200, width = 200, height = 20, text = "" },
    statictext "SttFSet1_9" { xleft = 10, ytop = 230, width = 200, height = 20, text = "" },
    edittext "EdtFSet1_3" { xleft = 220, ytop = 230, width = 80, height = 20 },
    groupbox "GboxFSet1_3" { xleft = 10, ytop = 260, width = 300, height = 20, title = "" },
    groupbox "GboxFSet1_4" { xleft = 10, ytop = 290, width = 300, height = 20, title = "" },
    groupbox "GboxFSet1_6" { xleft = 10, ytop = 320, width = 300, height = 20, title = "" },
    statictext "SttFSet1_N" { xleft = 320, ytop = 10, width = 100, height = 20, text = "" },
    statictext "SttFSet1_12" { xleft = 320, ytop = 40, width = 100, height = 20, text = "" },
    statictext "SttFSet1_13" { xleft = 320, ytop = 70, width = 100, height = 20, text = "" },
    statictext "SttFSet1_14" { xleft = 320, ytop = 100, width = 100, height = 20, text = "" },
    table.unpack(verbinde(
      zeilen(440, 10, 190, 90, { { "SttFSet1_2", "Temperatur" }, { "SttFSet1_3", "Einheit" }, { "SttFSet1_4", "Zyklus" },
                                  { "SttFSet1_71", "" } }),
      teile(440, 130, 140, 24, 28, 2, {
        { R, "RdbnFSet1_11", "mm", { active = true } }, { R, "RdbnFSet1_12", "inch" },
        { R, "RdbnFSet1_21", "mm", { active = true } }, { R, "RdbnFSet1_22", "inch" },
        { R, "RdbnFSet1_31", "automatisch", { active = true } }, { R, "RdbnFSet1_32", "von Hand" },
        { R, "RdbnFSet1_61", "ein", { active = true } }, { R, "RdbnFSet1_62", "aus" },
        { R, "RdbnFSet1_71", "mm", { active = true } }, { R, "RdbnFSet1_72", "inch" },
      }),
      tasten(440, 340, { { "PushFSet1_OK", "OK", schliesst("FSet1") } }))),
  }
end

function bildschirm.FSet2()
  return window "FSet2" { xleft = 50, ytop = 50, width = 760, height = 300, title = "FSet2", visible = false,
    groupbox "GboxFSet2_1" { xleft = 10, ytop = 10, width = 490, height = 40, title = "",
      table.unpack(teile(5, 12, 110, 22, 0, 4, {
      { R, "RdbnFSet2_11", "0.008", { active = true } }, { R, "RdbnFSet2_12", "0.010" }, { R, "RdbnFSet2_13", "" },
      { R, "RdbnFSet2_14", "" } })) },
    groupbox "GboxFSet2_2" { xleft = 10, ytop = 60, width = 490, height = 40, title = "",
      table.unpack(teile(5, 12, 110, 22, 0, 4, {
      { R, "RdbnFSet2_21", "0.008", { active = true } }, { R, "RdbnFSet2_22", "0.010" }, { R, "RdbnFSet2_23", "" },
      { R, "RdbnFSet2_24", "" } })) },
    groupbox "GboxFSet2_3" { xleft = 10, ytop = 110, width = 300, height = 40, title = "",
      -- In the box's raster of 8 by 20 (set by the start configuration).
      radiobutton "RdbnFSet2_33" { xleft = 1, ytop = 0, width = 12, height = 1, text = "" },
    },
    statictext "SttFSet2_2" { xleft = 520, ytop = 10, width = 150, height = 20, text = "" },
    statictext "SttFSet2_3" { xleft = 520, ytop = 40, width = 150, height = 20, text = "" },
    statictext "SttFSet2_4" { xleft = 520, ytop = 70, width = 150, height = 20, text = "" },
    statictext "SttFSet2_5" { xleft = 520, ytop = 100, width = 150, height = 20, text = "" },
    statictext "SttFSet2_33" { xleft = 520, ytop = 130, width = 150, height = 20, text = "" },
    pushbutton "PushFSet2_OK" { xleft = 520, ytop = 200, width = 80, height = 24, text = "OK" },
    table.unpack(zeilen(10, 160, 150, 10, {
      { "SttFSet2_1", "Aufloesung" }, { "SttFSet2_11", "" }, { "SttFSet2_14", "" }, { "SttFSet2_24", "" },
      { "SttFSet2_31", "" }, { "SttFSet2_32", "" } }, 22)),
  }
end
