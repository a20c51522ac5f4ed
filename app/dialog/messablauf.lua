-- The task road: the rules of the task start, its end and the measuring
-- keys (the keys hand the series' mean and spread to the window). The task
-- start asks the core for the title and heading of the task; each series that
-- reached its number of readings is evaluated, which moves the task from the
-- setting standard (point 0) to the points of the gauge; after the last point
-- the result pages and the protocol are built.

-- The layout helpers and the tables of the other screens this file uses.
local bausteine = include("bausteine.lua")
local meldung, ohne_blanks, zeilen = bausteine.meldung, bausteine.ohne_blanks, bausteine.zeilen
local hauptfenster = bausteine.modul("hauptfenster.lua")
local messmittel = bausteine.modul("messmittel.lua")
local parameter = bausteine.modul("parameter.lua")
-- The functions other screens call, handed out in the table this file returns.
local abfrage_setzen, abfrage_text, ausschussseite, aussen_export, aussenauftrag_starten, aussenende, auswerten,
    bezugswert_messen, diagramm_zeigen, gutaus_export, kegel_y_nehmen, messaktion, messaufgabe_abbrechen,
    messaufgabe_starten, messfenster_beschriften, messtakt, naechstes_objekt, punkte_neu, serie_starten,
    spezialkegel, statistik_zeigen, taster_kalibrieren, umkehrsuche

-- The functions and tables of this file that no other screen uses.
local frage
local temperatur_zeigen, reihe_leeren, reihe_fertig, hinweis_zeigen, punkt_hat_messwerte, aufgabentexte_zeigen
local messaufgabe_beenden, ergebnis_zeigen, gutaus_liste, serie_weiter, aussenauftrag_quittieren, messfehler_melden

function messaufgabe_starten(aussen)
  -- The operator's task: typed parameter fields reach the core first, and
  -- a set-up that fails its check starts no task (the check shows why). An
  -- outside system's job brings its own task.
  if not aussen then
    parameter.parameter_uebernehmen()
    if not parameter.messbed_pruefen() then return end
    -- The no-go side measured with another method than its go side is no
    -- pair: the operator is told, and the sides are no longer joined.
    if Fnb_AusschussNachfrage(0) == 1 then
      meldung(AusschussStopp)
      Fnb_AusschussNachfrage(1)
    end
  end
  ISMessanzeigeNeu()
  -- The laser of a laser machine set to its bed length.
  Fnb_StarteLaser(0)
  -- The task's date and time are those of its start.
  Fnb_AuswertenMessreihe(6, 0)
  Fnb_Messaufgabe(Aufgabentitel, Kopfzeile1, Kopfzeile2, Aufgabenbild, Onlinez)
  aufgabentexte_zeigen()
  messmittel.stiftnormal_waehlen()
  -- A new task starts again at the setting standard (point 0), with an
  -- empty series and list.
  punkte_neu(5)
  -- The keys of the task's method: the menus of sets and measuring means,
  -- the repeat key and the end key's caption (the total result for tasks
  -- of several parts).
  Aufgabenverfahren.value = Fnl_AskMessverfahren(Toleranzart)
  ISMeasButton(1, Aufgabenverfahren.value)
  ISChangeTxtPbWdh(1)
  local ende = Fdcp_PbGesamtauswertung(Aufgabenverfahren.value)
  if ende and ende:match("%S") then PushMeasEnde.text = ende end
  Messzustand.value = 0
  temperatur_zeigen()
  FMeas.visible = true
  AufgabeLaeuft.value = 1
  TimMeas.active = true
end
-- The task's title on the measuring window and its heading lines there
-- and on the main window, as the core last handed them out.
function aufgabentexte_zeigen()
  FMeas.title = Aufgabentitel.value
  SttMeas1_1.text = Kopfzeile1.value
  SttMeasKopf1.text = Kopfzeile1.value
  SttMeasKopf2.text = Kopfzeile2.value
end
-- The measuring window of the running task in the language applied last:
-- the task's title and heading lines, which the core builds anew in that
-- language, the operator's prompt, and the temperature status, whose fields
-- the language's texts have overwritten.
function messfenster_beschriften()
  Fnv_Aufgabentexte(Aufgabentitel, Kopfzeile1, Kopfzeile2)
  aufgabentexte_zeigen()
  hinweis_zeigen()
  temperatur_zeigen()
end
-- The temperature status of the task: the scale, object and fifth sensor
-- temperatures with their change since the start, and the state picture
-- (green without alarm, red with a scale or object alarm of a sensor that
-- is on).
function temperatur_zeigen()
  for _, v in ipairs({ TempSkala, TempObjekt, TempFuenf, DiffSkala, DiffObjekt, DiffFuenf }) do v.value = "" end
  local objekt = Fnl_ThermoFarbe(AlarmSkala, AlarmObjekt, TempSkala, TempObjekt, TempFuenf, DiffSkala, DiffObjekt,
                                 DiffFuenf)
  SttMeas2_8.text = TempSkala.value .. " " .. DiffSkala.value
  SttMeas2_8Pos.text = TempObjekt.value .. " " .. DiffObjekt.value
  SttViewHeat9.text = TempFuenf.value .. " " .. DiffFuenf.value
  -- A sensor that is off ("OFF") gives no alarm of its line.
  local function alarm(merker, differenz) return merker.value ~= 0 and not differenz.value:find("OFF") end
  local zustand = 0
  if alarm(AlarmSkala, DiffSkala) or alarm(AlarmObjekt, DiffObjekt) then zustand = 2 elseif objekt > 0 then zustand = 1 end
  ISGrafikKreis(CnvMeasZustand, zustand, Gruen, Rot, Hellgrau, IcoMeasZustand)
  return zustand
end
-- A yes/no question in the message box; true for yes. The box keeps its
-- single OK key for the messages after it.
function frage(text, titel)
  MessageboxAufrufen(3, 4, 0, 4, 1, text, titel)
  local antwort = Messagebox1:show()
  MessageboxAufrufen(1, 0, 0, 1, 1, "", "DASO-MS")
  return antwort == 1
end
-- Points of the task taken again: kind 2 repeats the last point, kind 5
-- starts again (kind 3 goes to point 0, kind 8 writes the heading of the
-- result list); the series is cleared and the prompt follows.
function punkte_neu(art)
  Fnb_AuswertenMessreihe(art, 0)
  if art == 5 then
    Fnb_AuswertenMessreihe(3, 0)
    Fnb_AuswertenMessreihe(8, 0)
    Aufgabenpunkt.value = 0
  elseif Aufgabenpunkt.value > 0 then
    Aufgabenpunkt.value = Aufgabenpunkt.value - 1
  end
  SttMeas1_4.text = tostring(Aufgabenpunkt.value)
  reihe_leeren()
end
-- The series and its list emptied for the next readings of the current
-- point, with the point's prompt.
function reihe_leeren()
  Fnl_MessAktionen(4, 0, Mittelwerttext, Streuungstext, Ausgleich)
  ISFillLb(LstbMeas2, 0, 1)
  hauptfenster.kurzanzeige_folgen()
  hinweis_zeigen()
end
-- A series with its readings complete: evaluated, then cleared for the
-- next point; after the last point the results show.
function reihe_fertig()
  -- A temperature alarm asks first whether the point counts.
  if temperatur_zeigen() == 2 then
    local weiter = Fdcp_WarnungVorWeitermessen(1, Weitermessen, 0)
    if not frage(weiter or "", FMeas.title) then return end
  end
  local weiter = Fnb_AuswertenMessreihe(1, 0)
  Aufgabenpunkt.value = Aufgabenpunkt.value + 1
  SttMeas1_4.text = tostring(Aufgabenpunkt.value)
  if weiter == 0 then ergebnis_zeigen() else reihe_leeren() end
end
-- The core's prompt for the operator (three lines, the point, the
-- picture and the position hint) and the measuring keys it enables in
-- the task's state: keys 1 to 4 are the reversal modes, then the take key.
function hinweis_zeigen()
  Fnv_Kommentar(Hinweis1, Hinweis2, Hinweis3, Punkttext, Hinweisbild, Positionstext)
  SttMeasHinweis1.text = Hinweis1.value
  SttMeasHinweis2.text = Hinweis2.value
  SttMeasHinweis3.text = Hinweis3.value
  SttMeasPunkt.text = Punkttext.value
  SttMeasPosition.text = Positionstext.value
  -- The comment that a transferred task gives the current point.
  SttMeasKommentar.text = ohne_blanks(abfrage_text(85, 0))
  if Hinweisbild.value >= 1 and Hinweisbild.value <= 19 then ISHauptfenster(Hinweisbild.value, 0) end
  Fnv_InitMesstasten(Taste1, Taste2, Taste3, Taste4, Tastenehmen, Tasterkalibriert)
  PushMeasMax.sensitive = Taste1.value ~= 0
  PushMeasMin.sensitive = Taste2.value ~= 0
  PushMeasDynMax.sensitive = Taste3.value ~= 0
  PushMeasDynMin.sensitive = Taste4.value ~= 0
  PushMeasNehmen.sensitive = Tastenehmen.value ~= 0
end
-- The end of a task ends an outside system's job with it: the shell
-- writes the result and acknowledges the partner's job.
-- The operator's end of a task (the end key, the window's close): the
-- readings taken of the point under way are lost with it, so the operator
-- is asked first and a no keeps the task running.
function messaufgabe_abbrechen()
  if AufgabeLaeuft.value ~= 0 and punkt_hat_messwerte() and not frage(MesswerteVerwerfen.value, FMeas.title) then
    return
  end
  messaufgabe_beenden()
end
-- Whether the list of the point under way holds readings.
function punkt_hat_messwerte()
  for k = 1, LstbMeas2.itemcount do
    if (LstbMeas2:get("content", k) or ""):match("%S") then return true end
  end
  return false
end
function messaufgabe_beenden()
  if Umkehrsuche.value ~= 0 then umkehrsuche(Umkehrsuche.value) end
  TimMeas.active = false
  AufgabeLaeuft.value = 0
  FMeas.visible = false
  -- Without a task the repeat key continues with the next task.
  ISChangeTxtPbWdh(0)
  aussenauftrag_quittieren()
end
-- An outside system's job still running is ended and acknowledged to the
-- partner.
function aussenauftrag_quittieren()
  if AussenAuftrag.value ~= 0 then
    AussenAuftrag.value = 0
    DDEMessen(nil, 1, nil)
  end
end
-- The result handed to the outside system from the result page: the core
-- writes the transfer record the partner reads, a job still running is
-- ended and acknowledged, and the result page goes (the partner's program
-- takes over).
function aussen_export()
  Transfertext.value = string.rep(" ", 260)
  Fnl_DbDateien(5, Transfertext)
  aussenauftrag_quittieren()
  DDEEndeMessen(FNext)
end
-- A job of an outside system (events 1004 and 1044): the core starts the
-- task it has read from the job, and the measuring window opens.
function aussenauftrag_starten()
  AussenAuftrag.value = 1
  messaufgabe_starten(true)
  SttMeas1_1.text = Aufgabentitel.value
end
-- A partner's end request (event 1002): the program ends; the exit rule
-- saves the core's state.
function aussenende()
  if AufgabeLaeuft.value ~= 0 then
    TimMeas.active = false
    AufgabeLaeuft.value = 0
  end
  stop()
end
function diagramm_zeigen()
  FDiagramm.visible = true
  ISGrafikHeadline(FontAchse)
  ISGrafikLinie(0, CnvDiagramm1, FontAchse, FontText, nil)
  -- The legend of the curves, where the chart has one.
  local legende = { Legende1, Legende2, Legende3, Legende4 }
  for _, v in ipairs(legende) do v.value = "" end
  local mit = Fnb_ChartLegende(Legende1, Legende2, Legende3, Legende4) ~= 0
  for k, v in ipairs(legende) do _ENV["SttLegende" .. k].text = mit and v.value or "" end
end
-- The measuring system's error text of a read that gave no value, in the
-- message box.
function messfehler_melden()
  Fdv_FehlerTextMessen(2, Fehlertext)
  meldung(Fehlertext, FMeas.title)
end
-- A series that has its required readings (3) or is full (1) is
-- evaluated at once; after the last point the result page shows.
function messaktion(typ, index)
  -- The take key takes no reading while the measuring system gives none.
  if typ == 1 and Messzustand.value ~= 0 then
    messfehler_melden()
    return
  end
  Messergebnis.value = Fnl_MessAktionen(typ, index, Mittelwerttext, Streuungstext, Ausgleich)
  SttMeasMittel.text = Mittelwerttext.value
  SttMeasStreuung.text = Streuungstext.value
  ISFillLb(LstbMeas2, 0, 1)
  hauptfenster.kurzanzeige_folgen()
  -- A gauge block's reading refreshes the running statistics of the
  -- gauge-block display (its eight values).
  if Fnl_AskMessverfahren(Toleranzart) == 14 then GNStarteAktion(0) end
  if (typ == 1 or typ == 3) and (Messergebnis.value == 1 or Messergebnis.value == 3) then reihe_fertig() end
end
-- The end of the task's last point: the results count, the result page
-- is built and shown with its footer, and the protocol stands in the
-- record window, where it is saved (with the chart) and printed.
function ergebnis_zeigen()
  messaufgabe_beenden()
  local mv = Fnl_AskMessverfahren(Toleranzart)
  if mv >= 9 and mv <= 11 then
    -- A measuring-instrument task: its term over the points taken.
    Fnv_AuswertungMessmittel()
    Fnl_EndeMessmittel(1)
  end
  Fnl_MessAbbruch(1)
  -- The result pages, records and transfer files carry the date and time
  -- of the evaluation.
  Fnb_AuswertenMessreihe(6, 0)
  Fnv_ErgebnisUebersicht()
  -- The gauge's go/no-go values: the go side's, or after the switch to
  -- the no-go side both sides', listed in the record window.
  gutaus_liste()
  -- The special question of the tolerance (question.txt): a yes shows its
  -- lines on the result page.
  Fragetext.value = ""
  if Fnb_SpezialfrageToleranz(0, Fragetext) == 1 then
    Fnb_SpezialfrageToleranz(frage(Fragetext.value, FMeas.title) and 1 or 2, Fragetext)
  end
  ISRecord(0, Seitenpfad)
  -- The customer's two-point calibration writes its verdict line.
  SttNextTestpiece.text = ""
  if Fnl_IlvanH(1, IlvanKennung, IlvanWert1, IlvanWert2, IlvanUrteil, IlvanBediener) >= 2 then
    SttNextTestpiece.text = IlvanKennung.value .. ": " .. IlvanWert1.value .. " " .. IlvanWert2.value .. "  " ..
                            IlvanUrteil.value
  end
  ISMeasButton(6, Aufgabenverfahren.value)
  ISTxtFoot(0)
  PushNextAZurueckSatz.visible = LstbSatz.itemcount > 0
  FNext.visible = true
  Protokollpfad.value = ""
  ISRecord(1, Protokollpfad)
  FRec.visible = true
end
-- The reversal searches of keys 1 to 4 (max, min, dyn. max, dyn. min; the
-- function keys F3 to F6): max and min search the turning point against a
-- window upwards and downwards, dyn. max and dyn. min follow the value
-- upwards and downwards. The same key again, or another key's start, ends
-- the search that runs; while one runs, each tick shows the reversal display
-- and a turning point found is taken as the series' reversal value. While
-- the last reading had an error the core takes no key: the search that
-- runs goes on, none starts, and the measuring error text is shown.
local umkehrtasten = { -1, -2, -3, -4 }
function umkehrsuche(k)
  local laufend = Umkehrsuche.value
  if laufend ~= 0 then
    if Fnl_Umkehrtaste(0) ~= 0 then
      messfehler_melden()
      return
    end
    ISKnopfUmkehr(laufend)
    Umkehrsuche.value = 0
    if laufend == k then return end
  end
  if Fnl_Umkehrtaste(umkehrtasten[k]) ~= 0 then
    messfehler_melden()
    return
  end
  ISKnopfUmkehr(-k)
  Umkehrsuche.value = k
end
-- One tick of a running task: the live value, an external trigger (latch,
-- foot switch, serial probe) takes a reading, the reversal display.
function messtakt()
  Messzustand.value = ISMeasProc()
  if AufgabeLaeuft.value == 0 then return end
  -- A laser started again gives the take key back.
  if Fnb_StarteLaser(1) == 1 then hinweis_zeigen() end
  -- The dial-gauge test shows the direction the gauge is driven.
  if Aufgabenverfahren.value >= 9 and Aufgabenverfahren.value <= 11 then
    local r = Fnl_ChartRichtung(Richtungsbild)
    SttMessstellenStift.text = (r == 2 or r == 4) and "<<" or ((r == 1 or r == 3) and ">>" or "")
  end
  if Fnb_MwExtern() ~= 0 then messaktion(5, 0) end
  if AufgabeLaeuft.value ~= 0 and Umkehrsuche.value ~= 0 then
    if ISShowReversal(Gruen, Gelb, Hellgrau) == 1 then messaktion(3, 0) end
  end
end
-- The series evaluated with the readings taken (Auswerten, F9).
function auswerten()
  if AufgabeLaeuft.value ~= 0 then reihe_fertig() end
end
-- The reference value measured again: the task goes back to the setting
-- standard (point 0) with the page's air temperatures started anew.
function bezugswert_messen()
  if AufgabeLaeuft.value == 0 then return end
  Fnb_PbBezugswertermittlung(1)
  punkte_neu(3)
end
-- The running statistics of the gauge block measured (its items 1 to 6).
function statistik_zeigen()
  local zeilen = {}
  for par = 1, 6 do
    Statistiktext.value = string.rep(" ", 40)
    Fnl_AskParam2Text(154, Statistiktext, par)
    zeilen[#zeilen + 1] = Statistiktext.value
  end
  LstbMeas4.content = zeilen
  LstbMeas4.visible = true
end
-- The special taper's input window: the core tells which controls it shows.
function spezialkegel()
  Fnv_InitKegelMessfenster(KegelFenster, KegelZweit, KegelDritt)
  GboxAnzeigeZplus.visible = KegelFenster.value ~= 0
  SttZplusOnline2.visible = KegelZweit.value ~= 0
  -- The typed Y value of the taper, shown as the core keeps it.
  GboxKegelY.visible = KegelDritt.value ~= 0
  Fnv_MwKegelY(0, KegelY)
  EdtKegelY.content = KegelY.value
end
function kegel_y_nehmen()
  KegelY.value = EdtKegelY.content
  Fnv_MwKegelY(1, KegelY)
  EdtKegelY.content = KegelY.value
end
-- A new calibration of the probe: the task starts again at its first point.
function taster_kalibrieren()
  Fnv_TesaNeukalib(1)
  hinweis_zeigen()
  -- The probe bar's calibration marks while the probe is read.
  TesaMarke1.value = 170
  local gelesen = Fnb_TesaBalken(TesaGut, TesaMarke1, TesaBreite, TesaMarke2, TesaKalibrieren, TesaMarken,
                                 TesaArt) ~= 0
  Gb_G45Balken.visible = gelesen and TesaMarken.value ~= 0
  if gelesen then Stt_G45kalib.text = tostring(TesaMarke1.value) .. " " .. tostring(TesaMarke2.value) end
end
-- The next object after a result page: the core is told whether the
-- parameters' source stays (4) and whether the results count (1); with
-- starten the next task starts at once, else the parameter screen shows
-- for the next part's identifier.
function naechstes_objekt(quelle, gewertet, starten)
  Fnv_NextMessobjekt(quelle, gewertet)
  -- The next object begins on its go side; in a series it takes the
  -- series' next identifier.
  Fnv_SetParam(52, 0)
  serie_weiter()
  FNext.visible = false
  FRec.visible = false
  if starten then
    messaufgabe_starten()
  else
    GNMeasCond(0, 0)
    FMessbed.visible = true
  end
end
-- The no-go side of a limit gauge: the core saves the go side and loads
-- the no-go side's parameters, which the parameter screen then shows.
function ausschussseite()
  Fnv_ZurAusschussseite()
  FNext.visible = false
  GNMeasCond(0, 0)
  FMessbed.visible = true
end

-- The answer of a copying query code with room for its longest text (200
-- characters), without its blanks.
function abfrage_text(abfrage, par, text)
  VarAbfrage.value = (text or "") .. string.rep(" ", 200 - #(text or ""))
  Fnl_AskParam2Text(abfrage, VarAbfrage, par)
  return ohne_blanks(VarAbfrage.value)
end

-- A text handed to a query code that takes it as it stands (a name, a
-- title, a path).
function abfrage_setzen(abfrage, par, text)
  VarAbfrage.value = text
  return Fnl_AskParam2Text(abfrage, VarAbfrage, par)
end

-- The go/no-go value files written for the series just evaluated, and the
-- record window's list of the gauge's values loaded from them.
function gutaus_liste()
  abfrage_text(52, 0)
  GNISRecord(2, Kopfdateiname)
end
-- The go/no-go values exported to a file the operator names: a first line
-- with the gauge's identifier, the task's date and the number of values,
-- then the values with a decimal comma.
function gutaus_export()
  if FileEinAusLesen(FRec, 7, Gutauspfad, 0, Gutaustitel) ~= 1 then return end
  abfrage_setzen(54, 0, abfrage_text(98, 0))
  abfrage_setzen(53, 0, Gutauspfad.value)
end

-- A series of gauges measured one after the other (with the result log on):
-- the series list names their identifiers; the start reads it and the first
-- identifier becomes the task's, each next object takes the next one.
function serie_starten()
  SttSerieStand.text = ""
  if Fnl_AskParam2Text(103, VarAbfrage, 0) == 0 then
    meldung(KeineSerie, FSerie.title)
    return
  end
  serie_weiter()
end
function serie_weiter()
  Serienkennung.value = ""
  if Fnl_AskParam2Text(103, Serienkennung, 1) == 0 then return end
  local kennung = ohne_blanks(Serienkennung.value)
  SttSerieStand.text = kennung
  Fnv_SetIdentifikation(0, VarFenster1, VarFenster2, VarFenster3)
  Fnv_SetIdentifikation(1, VarFenster1, Serienkennung, VarFenster3)
end

return bausteine.modul("messablauf.lua", {
  abfrage_setzen = abfrage_setzen,
  abfrage_text = abfrage_text,
  ausschussseite = ausschussseite,
  aussen_export = aussen_export,
  aussenauftrag_starten = aussenauftrag_starten,
  aussenende = aussenende,
  auswerten = auswerten,
  bezugswert_messen = bezugswert_messen,
  diagramm_zeigen = diagramm_zeigen,
  gutaus_export = gutaus_export,
  kegel_y_nehmen = kegel_y_nehmen,
  messaktion = messaktion,
  messaufgabe_abbrechen = messaufgabe_abbrechen,
  messaufgabe_starten = messaufgabe_starten,
  messfenster_beschriften = messfenster_beschriften,
  messtakt = messtakt,
  naechstes_objekt = naechstes_objekt,
  punkte_neu = punkte_neu,
  serie_starten = serie_starten,
  spezialkegel = spezialkegel,
  statistik_zeigen = statistik_zeigen,
  taster_kalibrieren = taster_kalibrieren,
  umkehrsuche = umkehrsuche,
})
