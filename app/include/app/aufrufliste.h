// Die Liste der Funktionen, die der Dialog bindet: je Zeile der Name, unter
// dem die Regeln die Funktion aufrufen, die Funktion und ihre Signatur in
// den Typwörtern des Kits ("integer(integer, string*)"). Eine Funktion des
// Kerns, der Druckbibliothek oder des Kits steht hinter ihrer Naht
// (app/nachbarn.h) und hat die Zeile KUV_NAHTAUFRUF(name, tabelle, funktion,
// signatur): gebunden wird ihr Stellvertreter, der durch die Tabelle ruft.
//
// Aus dieser einen Liste entstehen die Aufruftabelle (app/aufruftabelle.cpp,
// dort wird jede Signatur beim Übersetzen gegen den C-Prototyp der Funktion
// geprüft) und die Dialogdatei aufrufe.lua mit der extern-Erklärung jeder
// Funktion (vom Bauschritt aufrufe_lua in den Dialogordner des Baus
// geschrieben, build/app/dialog).
// Exporte der Bibliotheken stehen unter ihrem Namen mit großem
// Anfangsbuchstaben, die Rückrufe der Shell unter ihrem eigenen Namen.
// Eine leere Signatur bindet die Funktion nur (Zeichenflächenfunktionen und
// Funktionen mit Typen, die das Kit nicht übergibt); sie bekommt keine
// extern-Erklärung.
//
// Ohne Include-Schutz: wer die Liste liest, definiert vorher
// KUV_AUFRUF(name, funktion, signatur) und KUV_NAHTAUFRUF(name, tabelle,
// funktion, signatur) für die Zeilen der Aufruftabelle und
// KUV_SATZAUFRUF(name, funktion, signatur) für die Satzfunktion, die mit der
// Satzoption gebunden wird.
//
// Eine Zeile je Funktion, von Hand gesetzt.
// clang-format off
// Rückrufe der Shell.
KUV_AUFRUF("CF_AuswahlMV", CF_AuswahlMV, "")
KUV_AUFRUF("DDEEndeMessen", DDEEndeMessen, "integer(object)")
KUV_AUFRUF("DDEMessen", DDEMessen, "integer(object, integer, object)")
KUV_AUFRUF("DDETerminateMessen", DDETerminateMessen, "integer()")
KUV_AUFRUF("FileEinAusLesen", FileEinAusLesen, "integer(object, integer, string*, integer, string*)")
KUV_AUFRUF("Fuelle_Ergebnisbox", Fuelle_Ergebnisbox, "void(integer, integer)")
KUV_AUFRUF("Fuelle_Lehrenarten", Fuelle_Lehrenarten, "void(integer)")
KUV_AUFRUF("Fuelle_Standardlisten", Fuelle_Standardlisten, "integer(integer, integer, integer)")
KUV_AUFRUF("GNCalcTol", GNCalcTol, "integer(integer, integer, integer, integer, integer, integer, integer, integer)")
KUV_AUFRUF("GNCsvInput", GNCsvInput, "integer(integer, integer, integer, string*)")
KUV_AUFRUF("GNEditPosSet", GNEditPosSet, "integer(integer, integer, string*, string*, string*, string*)")
KUV_AUFRUF("GNFillInstrumentList", GNFillInstrumentList, "integer(integer, integer, integer, integer*)")
KUV_AUFRUF("GNISRecord", GNISRecord, "integer(integer, string*)")
KUV_AUFRUF("GNInstCond", GNInstCond, "integer()")
KUV_AUFRUF("GNLanguage", GNLanguage, "integer(integer)")
KUV_AUFRUF("GNMeasCond", GNMeasCond, "integer(integer, integer)")
KUV_AUFRUF("GNMeasCond2", GNMeasCond2, "integer()")
KUV_AUFRUF("GNMeasProc", GNMeasProc, "integer(integer, integer, string*)")
KUV_AUFRUF("GNQsysBlock", GNQsysBlock, "integer()")
KUV_AUFRUF("GNRingNormale", GNRingNormale, "integer(integer, integer, string*, string*, string*)")
KUV_AUFRUF("GNSetPositions", GNSetPositions, "integer(integer, string*)")
KUV_AUFRUF("GNStarteAktion", GNStarteAktion, "integer(integer)")
KUV_AUFRUF("GNStiftNormale", GNStiftNormale, "integer(integer, integer, integer, string*, string*, string*, integer*)")
KUV_AUFRUF("GNStiftNormaleM", GNStiftNormaleM, "integer(integer, integer, integer, string*, string*, string*, integer*)")
KUV_AUFRUF("GNVelkarSet", GNVelkarSet, "integer(integer, integer, string*, string*, string*)")
KUV_AUFRUF("GNVelkarTaster", GNVelkarTaster, "integer(integer, integer, string*, string*, string*)")
KUV_AUFRUF("ISChangeTxtPbWdh", ISChangeTxtPbWdh, "integer(integer)")
KUV_AUFRUF("ISCleanWindow", ISCleanWindow, "integer()")
KUV_AUFRUF("ISEditPosAnzMM", ISEditPosAnzMM, "integer(integer, integer, string*)")
KUV_AUFRUF("ISElKontakt", ISElKontakt, "integer(integer, integer, integer, string*)")
KUV_AUFRUF("ISFillGageList", ISFillGageList, "integer(integer, integer, integer, integer, integer, string*, string*)")
KUV_AUFRUF("ISFillLb", ISFillLb, "integer(object, integer, integer)")
KUV_AUFRUF("ISGagetype", ISGagetype, "integer(integer, integer)")
KUV_AUFRUF("ISGrafikHeadline", ISGrafikHeadline, "integer(object)")
KUV_AUFRUF("ISGrafikKreis", ISGrafikKreis, "integer(object, integer, object, object, object, object)")
KUV_AUFRUF("ISGrafikLinie", ISGrafikLinie, "integer(integer, object, object, object, object)")
KUV_AUFRUF("ISHauptfenster", ISHauptfenster, "integer(integer, integer)")
KUV_AUFRUF("ISISAPos", ISISAPos, "integer(integer)")
KUV_AUFRUF("ISKnopfUmkehr", ISKnopfUmkehr, "void(integer)")
KUV_AUFRUF("ISLmmLoad", ISLmmLoad, "integer(integer, integer*, integer*, integer*, integer*, string*)")
KUV_AUFRUF("ISMeasButton", ISMeasButton, "void(integer, integer)")
KUV_AUFRUF("ISMeasCond", ISMeasCond, "integer(integer*)")
KUV_AUFRUF("ISMeasProc", ISMeasProc, "integer()")
KUV_AUFRUF("ISMessanzeigeNeu", ISMessanzeigeNeu, "integer()")
KUV_AUFRUF("ISNextKwBlock", ISNextKwBlock, "integer(integer)")
KUV_AUFRUF("ISPosAnzMM", ISPosAnzMM, "integer(integer)")
KUV_AUFRUF("ISPower", ISPower, "integer(integer, integer, string*)")
KUV_AUFRUF("ISPrintOutRecord", ISPrintOutRecord, "integer(integer)")
KUV_AUFRUF("ISProtokollDrucken", ISProtokollDrucken, "integer(string)")
KUV_AUFRUF("ISRadioAnzMM", ISRadioAnzMM, "integer(integer)")
KUV_AUFRUF("ISRecHead", ISRecHead, "integer(integer, string)")
KUV_AUFRUF("ISRecord", ISRecord, "void(integer, string*)")
KUV_AUFRUF("ISRecordOG", ISRecordOG, "void(integer, string*)")
KUV_AUFRUF("ISSetSort", ISSetSort, "integer(integer, integer, integer)")
KUV_AUFRUF("ISShowReversal", ISShowReversal, "integer(object, object, object)")
KUV_AUFRUF("ISSortiment", ISSortiment, "integer(integer, integer, integer)")
KUV_AUFRUF("ISSprache0", ISSprache0, "void()")
KUV_AUFRUF("ISStartoption", ISStartoption, "integer()")
KUV_AUFRUF("ISTxtFoot", ISTxtFoot, "void(integer)")
KUV_AUFRUF("ISVonGage", ISVonGage, "integer(integer, string*)")
KUV_AUFRUF("ISWertToString", ISWertToString, "integer(integer, integer, string*)")
KUV_AUFRUF("MessageboxAufrufen", MessageboxAufrufen, "integer(integer, integer, integer, integer, integer, string, string)")
KUV_AUFRUF("ModifiziereTexte", ModifiziereTexte, "void(integer, integer)")
KUV_AUFRUF("ShowKopp", ShowKopp, "integer(integer)")
// Die Zeichenfunktion des Kits für die Zeichenflächen.
KUV_NAHTAUFRUF("FG_EventFunc", kit_aufrufe, FG_EventFunc, "")
// Messkern kalk.
KUV_NAHTAUFRUF("Fnl_Fw_wege", kern_aufrufe, fnl_Fw_wege, "integer(integer, string*, string*)")
KUV_NAHTAUFRUF("Fnb_MesysGeaendert", kern_aufrufe, fnb_MesysGeaendert, "integer()")
KUV_NAHTAUFRUF("Fnl_MessAbbruch", kern_aufrufe, fnl_MessAbbruch, "integer(integer)")
KUV_NAHTAUFRUF("Fnl_MessparEditfeld", kern_aufrufe, fnl_MessparEditfeld, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fni_EingabeAbgelehnt", kern_aufrufe, fni_EingabeAbgelehnt, "integer()")
KUV_NAHTAUFRUF("Fnl_WertFormatieren", kern_aufrufe, fnl_WertFormatieren, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fnl_AuswahlListboxElement", kern_aufrufe, fnl_AuswahlListboxElement, "integer(integer, integer)")
KUV_NAHTAUFRUF("Fnl_MessbedFensterOn", kern_aufrufe, fnl_MessbedFensterOn, "integer(integer, string*, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_Radio", kern_aufrufe, fnv_Radio, "void(integer, integer*, integer*, integer*, integer*, integer*, integer*)")
KUV_NAHTAUFRUF("Fnv_ZurAusschussseite", kern_aufrufe, fnv_ZurAusschussseite, "void()")
KUV_NAHTAUFRUF("Fnb_AusschussNachfrage", kern_aufrufe, fnb_AusschussNachfrage, "integer(integer)")
KUV_NAHTAUFRUF("Fnl_Voreinstellungen", kern_aufrufe, fnl_Voreinstellungen, "integer(integer, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_KonfSortimentBelegen", kern_aufrufe, fnv_KonfSortimentBelegen, "void(integer, integer, integer, string*, string*)")
KUV_NAHTAUFRUF("Fnv_ZwischenEM", kern_aufrufe, fnv_ZwischenEM, "void(integer, integer*, string*, string*, integer*)")
KUV_NAHTAUFRUF("Fnv_DrahtKugelSpezifikation", kern_aufrufe, fnv_DrahtKugelSpezifikation, "void(integer, integer*, integer*)")
KUV_NAHTAUFRUF("Fnb_FlagOffline", kern_aufrufe, fnb_FlagOffline, "integer(integer*)")
KUV_NAHTAUFRUF("Fnl_PruefmittelWert", kern_aufrufe, fnl_PruefmittelWert, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fnb_SpezialfrageToleranz", kern_aufrufe, fnb_SpezialfrageToleranz, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fnl_A250fahren", kern_aufrufe, fnl_A250fahren, "integer(integer, integer)")
KUV_NAHTAUFRUF("Fnv_DrahtKugelEingabe", kern_aufrufe, fnv_DrahtKugelEingabe, "void(integer, string*)")
KUV_NAHTAUFRUF("Fnv_EndmassEingabe", kern_aufrufe, fnv_EndmassEingabe, "void(integer, string*, string*)")
KUV_NAHTAUFRUF("Fnv_KorrEinzelwert", kern_aufrufe, fnv_KorrEinzelwert, "void(integer, string*)")
KUV_NAHTAUFRUF("Fnv_KorrWerte", kern_aufrufe, fnv_KorrWerte, "void(integer, integer, string*, string*, string*, integer*)")
KUV_NAHTAUFRUF("Fnl_PasswordWensk", kern_aufrufe, fnl_PasswordWensk, "integer(string*)")
KUV_NAHTAUFRUF("Fnb_MwExtern", kern_aufrufe, fnb_MwExtern, "integer()")
KUV_NAHTAUFRUF("Fnl_V24OutLetzteMessstelle", kern_aufrufe, fnl_V24OutLetzteMessstelle, "integer()")
KUV_NAHTAUFRUF("Fnb_Messaufgabe", kern_aufrufe, fnb_Messaufgabe, "integer(string*, string*, string*, string*, integer*)")
KUV_NAHTAUFRUF("Fnv_Aufgabentexte", kern_aufrufe, fnv_Aufgabentexte, "void(string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_KontaktmessungUmkehr", kern_aufrufe, fnv_KontaktmessungUmkehr, "void(string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_MessaufgabeMessmittel", kern_aufrufe, fnv_MessaufgabeMessmittel, "void(string*, string*, string*)")
KUV_NAHTAUFRUF("Fnb_PbBezugswertermittlung", kern_aufrufe, fnb_PbBezugswertermittlung, "integer(integer)")
KUV_NAHTAUFRUF("Fnl_MessAktionen", kern_aufrufe, fnl_MessAktionen, "integer(integer, integer, string*, string*, integer*)")
KUV_NAHTAUFRUF("Fnb_MwOfflineXZ", kern_aufrufe, fnb_MwOfflineXZ, "integer(string, string)")
KUV_NAHTAUFRUF("Fnl_Protokoll", kern_aufrufe, fnl_Protokoll, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fnv_Kommentar", kern_aufrufe, fnv_Kommentar, "void(string*, string*, string*, string*, integer*, string*)")
KUV_NAHTAUFRUF("Fnl_Umkehrtaste", kern_aufrufe, fnl_Umkehrtaste, "integer(integer)")
KUV_NAHTAUFRUF("Fnv_InitMesstasten", kern_aufrufe, fnv_InitMesstasten, "void(integer*, integer*, integer*, integer*, integer*, integer*)")
KUV_NAHTAUFRUF("Fnv_TesaNeukalib", kern_aufrufe, fnv_TesaNeukalib, "integer(integer)")
KUV_NAHTAUFRUF("Fnb_TesaBalken", kern_aufrufe, fnb_TesaBalken, "integer(integer*, integer*, integer*, integer*, integer*, integer*, integer*)")
KUV_NAHTAUFRUF("Fnb_AuswertenMessreihe", kern_aufrufe, fnb_AuswertenMessreihe, "integer(integer, integer)")
KUV_NAHTAUFRUF("Fnv_ErgebnisUebersicht", kern_aufrufe, fnv_ErgebnisUebersicht, "void()")
KUV_NAHTAUFRUF("Fnv_NextMessobjekt", kern_aufrufe, fnv_NextMessobjekt, "void(integer, integer)")
KUV_NAHTAUFRUF("Fnv_SetzeBegrenzung", kern_aufrufe, fnv_SetzeBegrenzung, "integer(integer)")
KUV_NAHTAUFRUF("Fnv_EinstellungenSeriell", kern_aufrufe, fnv_EinstellungenSeriell, "void(integer, integer*, integer*, integer*, integer*, integer*, string*, string*)")
KUV_NAHTAUFRUF("Fnb_StarteLaser", kern_aufrufe, fnb_StarteLaser, "integer(integer)")
KUV_NAHTAUFRUF("Fnv_SetParam", kern_aufrufe, fnv_SetParam, "void(integer, integer)")
KUV_NAHTAUFRUF("Fnl_AskParam2Text", kern_aufrufe, fnl_AskParam2Text, "integer(integer, string*, integer)")
KUV_NAHTAUFRUF("Fnl_AskParam3Text", kern_aufrufe, fnl_AskParam3Text, "integer(integer, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_SiosLaser", kern_aufrufe, fnv_SiosLaser, "void(integer, integer, string*)")
KUV_NAHTAUFRUF("Fnl_KuvDaten", kern_aufrufe, fnl_KuvDaten, "integer(integer)")
KUV_NAHTAUFRUF("Fnl_DbDateien", kern_aufrufe, fnl_DbDateien, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fnl_MessPosDateien", kern_aufrufe, fnl_MessPosDateien, "integer(integer, string*)")
KUV_NAHTAUFRUF("Fnl_AskMessverfahren", kern_aufrufe, fnl_AskMessverfahren, "integer(integer*)")
KUV_NAHTAUFRUF("Fnl_CheckMessbed", kern_aufrufe, fnl_CheckMessbed, "integer(integer*)")
KUV_NAHTAUFRUF("Fnl_ThermoFarbe", kern_aufrufe, fnl_ThermoFarbe, "integer(integer*, integer*, string*, string*, string*, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnl_EndeMessmittel", kern_aufrufe, fnl_EndeMessmittel, "integer(integer)")
KUV_NAHTAUFRUF("Fnv_AuswertungMessmittel", kern_aufrufe, fnv_AuswertungMessmittel, "void()")
KUV_NAHTAUFRUF("Fnv_Schwingungstest", kern_aufrufe, fnv_Schwingungstest, "integer(integer, integer, string*)")
KUV_NAHTAUFRUF("Fnb_WiederholungMessmittel", kern_aufrufe, fnb_WiederholungMessmittel, "integer()")
KUV_NAHTAUFRUF("Fnl_ChartRichtung", kern_aufrufe, fnl_ChartRichtung, "integer(string*)")
KUV_NAHTAUFRUF("Fnb_ChartLegende", kern_aufrufe, fnb_ChartLegende, "integer(string*, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_TempPar", kern_aufrufe, fnv_TempPar, "void(integer, integer*, string*, string*, integer*)")
KUV_NAHTAUFRUF("Fnv_Dantrel", kern_aufrufe, fnv_Dantrel, "void(integer, integer*, string*, string*, integer*)")
KUV_NAHTAUFRUF("Fnb_MitTemperaturkorrektur", kern_aufrufe, fnb_MitTemperaturkorrektur, "integer()")
KUV_NAHTAUFRUF("Fnv_EndmassOK", kern_aufrufe, fnv_EndmassOK, "void(string*)")
// Die Endmaßauswahl: die Exporte mit Feldern von Texten über die
// Stellvertreter der Shell, die übrigen unmittelbar.
KUV_AUFRUF("Fnl_IniEndmassAuswahl", kern_IniEndmassAuswahl, "integer(string*, string*, string*, string*, integer*)")
KUV_AUFRUF("Fnv_EndmassListe", kern_EndmassListe, "void(integer, object)")
KUV_AUFRUF("Fnl_EndmassHinzufuegen", kern_EndmassHinzufuegen, "integer(integer, string*, string*, string*, string*, string*, string*, string*)")
KUV_AUFRUF("Fnl_EndmassEntfernen", kern_EndmassEntfernen, "integer(integer, string*, string*, string*, string*, string*, string*, string*)")
KUV_AUFRUF("Fnl_EndmassEdit", kern_EndmassEdit, "integer(string*, string*, string*, string*, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnd_MassUeberDraehte", kern_aufrufe, fnd_MassUeberDraehte, "double()")
KUV_AUFRUF("Fnv_EndmassText", kern_EndmassText, "void(string*, double, integer, integer, integer)")
KUV_NAHTAUFRUF("Fncp_SortimentZeile", kern_aufrufe, fncp_SortimentZeile, "string(integer, double, double, integer)")
KUV_NAHTAUFRUF("Fnv_SetIdentifikation", kern_aufrufe, fnv_SetIdentifikation, "void(integer, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnv_KonfSinustisch", kern_aufrufe, fnv_KonfSinustisch, "void(integer, string*, string*)")
KUV_NAHTAUFRUF("Fnv_Kontrolldatei", kern_aufrufe, fnv_Kontrolldatei, "void(integer, string*)")
KUV_NAHTAUFRUF("Fnl_SatzParam", kern_aufrufe, fnl_SatzParam, "integer(integer, integer)")
KUV_NAHTAUFRUF("Fnv_InitKegelMessfenster", kern_aufrufe, fnv_InitKegelMessfenster, "void(integer*, integer*, integer*)")
KUV_NAHTAUFRUF("Fnv_MwKegelY", kern_aufrufe, fnv_MwKegelY, "void(integer, string*)")
KUV_NAHTAUFRUF("Fni_ParameterTransfer", kern_aufrufe, fni_ParameterTransfer, "")
KUV_NAHTAUFRUF("Fnv_KorrAbstand", kern_aufrufe, fnv_KorrAbstand, "void(string*, string*, string*, integer*, integer*, integer*)")
KUV_NAHTAUFRUF("Fnv_Kegelwinkel4", kern_aufrufe, fnv_Kegelwinkel4, "void(integer, integer*, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnl_IlvanH", kern_aufrufe, fnl_IlvanH, "integer(integer, string*, string*, string*, string*, string*)")
KUV_NAHTAUFRUF("Fnl_LaserCheck2", kern_aufrufe, fnl_LaserCheck2, "integer(integer, integer, string*)")
KUV_NAHTAUFRUF("Fnl_Mahr828Messkraft", kern_aufrufe, fnl_Mahr828Messkraft, "integer(integer, string*, string*, string*, string*, integer, integer)")
// Druckbibliothek druck.
KUV_NAHTAUFRUF("Fdb_EditFensterLeeren", druck_aufrufe, fdb_EditFensterLeeren, "integer(integer, string*, integer)")
KUV_NAHTAUFRUF("Fdv_PrintRecord", druck_aufrufe, fdv_PrintRecord, "integer(string)")
KUV_NAHTAUFRUF("Fdl_TestAufNull", druck_aufrufe, fdl_TestAufNull, "integer(string)")
KUV_NAHTAUFRUF("Fdv_FehlerTextMessm", druck_aufrufe, fdv_FehlerTextMessm, "void(integer, string*)")
KUV_NAHTAUFRUF("Fdv_FehlerTextMessen", druck_aufrufe, fdv_FehlerTextMessen, "void(integer, string*)")
KUV_NAHTAUFRUF("Fdcp_PbGesamtauswertung", druck_aufrufe, fdcp_PbGesamtauswertung, "string(integer)")
KUV_NAHTAUFRUF("Fdcp_WarnungVorWeitermessen", druck_aufrufe, fdcp_WarnungVorWeitermessen, "string(integer, integer*, integer)")
KUV_NAHTAUFRUF("Fdv_EndeDrucken", druck_aufrufe, fdv_EndeDrucken, "void()")
KUV_NAHTAUFRUF("Fdv_FehlerTextMessbed", druck_aufrufe, fdv_FehlerTextMessbed, "void(integer, string*)")
KUV_NAHTAUFRUF("Fdl_DateiNameIS", druck_aufrufe, fdl_DateiNameIS, "integer(integer, string, integer, string*)")
// Normenbibliothek iso.
KUV_AUFRUF("Fii_Auswahl", fii_Auswahl, "integer(integer, integer, integer)")
KUV_AUFRUF("Fis_Lehrenbezeichnung", fis_Lehrenbezeichnung, "string(integer, integer, string, string, string, string, string, string)")
KUV_AUFRUF("Fii_Standardcode", fii_Standardcode, "integer(integer, integer, integer, integer)")
KUV_AUFRUF("Fii_HoleParameter", fii_HoleParameter, "integer(integer, integer, integer*, integer*, string*, string*, string*, string*)")
KUV_AUFRUF("Fii_Texttransfer", fii_Texttransfer, "integer(integer, string)")
KUV_AUFRUF("Fii_Gageflag", fii_Gageflag, "integer(integer, integer, integer)")
// Dienstbibliothek service.
KUV_AUFRUF("MyAktpar", MyAktpar, "string(integer, string)")
KUV_AUFRUF("Edit_pfad", Edit_pfad, "integer(integer, string*)")
KUV_AUFRUF("Serv_Instrumentcode", serv_Instrumentcode, "integer(integer, integer)")
KUV_AUFRUF("Serv_Pfadtest", serv_Pfadtest, "integer(integer, string*)")
// Äußere Lehrenbibliothek.
KUV_AUFRUF("Fll_GageParamText", fll_GageParamText, "integer(integer, string*)")
KUV_AUFRUF("Fll_BezB", fll_BezB, "integer(integer, string*)")
KUV_AUFRUF("Fll_BezC", fll_BezC, "integer(integer, string*)")
KUV_AUFRUF("Fll_Toleranzfeld", fll_Toleranzfeld, "integer(integer, integer, string*)")
KUV_AUFRUF("Flcp_Regelgewinde", flcp_Regelgewinde, "string(double)")
KUV_AUFRUF("Fll_TolSteigung", fll_TolSteigung, "integer(integer, double, string*)")
KUV_AUFRUF("Flv_AufbiegungRL", flv_AufbiegungRL, "")
KUV_AUFRUF("Fls_Zahnradbezeichnung", fls_Zahnradbezeichnung, "string(integer)")
KUV_AUFRUF("Flv_LehreSpeichernIS", flv_LehreSpeichernIS, "void(integer)")
KUV_AUFRUF("Fli_Amiklasse_neu", fli_Amiklasse_neu, "integer(integer)")
// Äußere Textbibliothek.
KUV_AUFRUF("Ftv_Rbtyp", ftv_Rbtyp, "void(integer, string*)")
KUV_AUFRUF("Fti_HoleText", fti_HoleText, "integer(integer, string*)")
// Messkern: der Schalter der Diagramme, den die Messmittelanzeige zeigt.
KUV_NAHTAUFRUF("Fnb_ChartOn", kern_aufrufe, fnb_ChartOn, "integer()")

// Die Satzfunktion, apart von der Tabelle mit der Satzoption gebunden.
KUV_SATZAUFRUF("TextAufruf", TextAufruf, "integer(record, integer)")
// clang-format on

// Nicht erreicht: Funktionen, die gebaut sind, aber von keiner Maske, Regel
// und keiner Programmfunktion gerufen werden, mit dem Grund. Wer einer von
// ihnen einen Aufrufer gibt, streicht sie hier.
// - fnl_MitSeriennummer (Kern, Option 42 "Serial_No="): die Protokolldateien
//   sollen sie lesen, doch kein Schritt ihrer Typen hängt von der Option ab;
//   ohne einen solchen Schritt bliebe jeder Aufruf ohne Wirkung.
// - SetzeVsbVisible (app/objektzugriff.cpp): der einzige benannte Ort ist das
//   Zurücksetzen der Ergebnisbox, das den senkrechten Rollbalken von
//   `Ergebnis` ausschaltet; `Ergebnis` ist hier ein Gruppenrahmen, und das Kit
//   kennt `.vsb_visible` nur bei Listen und Editfeldern.
// - Abfragecode 89 von Fnl_AskParam2Text (Tarnwig-Anschluss COM1, 2400 Bd,
//   gerade Parität, 7 Datenbits, 2 Stoppbits): keine Maske fragt ihn ab. Den
//   Anschluss, auf dem die Mittelwertausgabe (Fenster FMittelwert, Codes 187
//   und 188, Stellbefehl 58) antwortet, öffnet der Start der Messhardware als
//   serielle Ausgabe, wenn kuvxp.ini "OutputCom=1" setzt (Einstellungen aus
//   BAUDRATE=, DATABITS=, PARITY=, STOPBITS=).
// - fnd_OnlineYWert mit der IBR-Quelle (dort fragt der Messlauf fni_ImmerEins)
//   und die Jochanzeige von fnl_OnlineZJoke: keine Maske setzt die Quelle des
//   zweiten Online-Werts oder das Jochgerät, also liest der Lauf sie nie.
// - Die Online-Z-Anzeige von fnl_OnlineZ (ISMeasProc ruft es in jedem Takt): ihre
//   Schalter im Laufzustand (onlinezanzeige, lasermessung, messkopfvariante)
//   setzt kein Teil des Kerns; der Schalter der Konfiguration, den die
//   Einrichtungsprüfung hält, geht nur in den Online-Merker der Aufgabe.
//   So bleibt die Anzeige aus, und die Z-Zellen des Messfensters leer.
