// Calls of the core into the libraries it links (vertikal, laser2, service,
// lang, pludekxml) and into parts of the core that are built elsewhere.
//
// The declarations match the exports of those libraries; when a library is
// not part of the build, outside_placeholders.cpp answers in its place as a
// machine without that library would.
#pragma once
#include <cstdint>

// The record handed to the XML transfer reader: two ints and an 80-character
// text, passed by value to xmlfile and by address to xmlfile1.
struct kalk_xmlsatz {
  int32_t first;
  int32_t second;
  char text[80];
};
static_assert(sizeof(kalk_xmlsatz) == 88);

extern "C" {
// vertikal: the vertical stand and its motor and pump unit.
int quarninit(int a, int b);
int truvofahren(int richtung, int aus);
// laser2: the temperature module of the laser unit.
double temp12gn(int type, double x, int32_t* out);
// service: the IBR probe adapter.
double IBR_wert(int channel, int argument);
// lang: the language-file reader.
int sprachelesen(int* nr, char* text, int* line, int count, int width, int strip);
// pludekxml: the XML transfer reader.
int xmlfile(int a, kalk_xmlsatz record);
int xmlfile1(int a, kalk_xmlsatz* record);

// Measuring run of the core: starts the measuring hardware; reads the laser
// once and closes it with an action above 0.
int fni_IniMesshardware(void);
double fnd_LaserMesswert(int32_t* error, int action);
}

namespace kalk {
// Closes the inductive-probe card.
void tasterkarte_schliessen();
// Rotates the transfer comment file of the parameter records.
void kommentardatei_rotieren();
}  // namespace kalk
