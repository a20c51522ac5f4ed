// The ALMEMO data logger: six temperatures read on request "S1", kept for
// the caller's interval, with the connector assignment rules of the
// machine's probe set-ups and a presence flag that outlasts a few misses.
#include <cstring>

#include "platform/text.h"
#include "ports.h"
#include "service/ini_line.h"
#include "service/service.h"
#include "thermio/thermio.h"
#include "thermio/zustand.h"

namespace thermio {
namespace {

constexpr char ETX = 0x03;
constexpr int TRIES = 5;
constexpr int MISSES_KEPT = 5;
constexpr int HEADER_SKIP = 9;
constexpr int READS_WITHOUT_HEADER = 10;
constexpr double VALUE_COUNTS_ABOVE = 12.0;
constexpr int CHECKTIME_MIN = 30;   // tenths of a second
constexpr int CHECKTIME_MAX = 80;
constexpr int PROBES = 6;

struct Logger {
  bool keys_read = false;
  double reply_limit_s = 3.0;
  int air_sensor = 0;
  int for_two = 0;
  double cache[PROBES] = {};
  double probe[PROBES] = {-1, -1, -1, -1, -1, -1};
  double last_time = -1e9;     // of the last successful reading
  int present = 1;
  int misses = 0;
  int last_mode = 0;
} logger;
// The logger before any call, noted for the reset of tests.
const bool kept = zustand().keep({{&logger, sizeof logger}});

// True for a value that counts as a temperature read (above 12).
bool counts(double v) { return v > VALUE_COUNTS_ABOVE; }

struct Parse {
  double w[PROBES] = {-1, -1, -1, -1, -1, -1};
  double t[PROBES] = {};
  int last_connector = -1;
  bool ok = false;
};

// Applies one channel record (element e, connector q, value v) to w.
void apply_record(double* w, int e, int q, double v, int mode, bool second_rule) {
  const int air = logger.air_sensor;
  if (e == 0) {
    w[q] = v;
    if (air == 2 && q == 2 && w[0] > 0) w[5] = w[2], w[2] = -1;
    if (air == 3 && q == 3) w[5] = w[3], w[3] = -1;
    if (air == 4 && q == 4) w[5] = w[4], w[4] = -1;
    if (q == 2 && mode > 0 && w[0] < 0) w[0] = w[2], w[2] = -1;
  } else {
    if (mode <= 0 && w[0] > 0) w[2] = w[0], w[0] = -1;
    if (logger.for_two == 0) {
      if (q == 0) {
        w[3] = v;
        if (mode > 0 && w[2] < 8) w[2] = v;
      } else if (q == 2) {
        w[3] = v;
        if (mode > 0) {
          if (w[0] < 0) w[0] = w[2], w[2] = -1;
          if (w[2] < 0) w[2] = w[3];
        }
      }
    } else if (logger.for_two == 2 && (q == 0 || q == 2)) {
      w[1] = v;
    }
    if (q == 1) {
      w[4] = v;
      if (air == 11) w[5] = w[4], w[4] = -1;
      if (!second_rule) w[3] = w[4], w[4] = -1;
    }
  }
  if (option(KEY_TEMP_INFO) == 3 && w[5] < 1) w[5] = w[1] - air;
}

// Missing mark of a working value: no reading.
constexpr double fehlwert = -1;

// The value of a record in the logger's own number form: blanks, a sign,
// digits with at most one decimal point, blanks. Any other text (an
// exponent, "inf", "nan", hexadecimal digits) is no reading and gives the
// missing mark, so that no infinite or unreadable value counts as a
// temperature.
double geraetewert(const char* text) {
  return plain_number(text) ? service::parse_double(text) : fehlwert;
}

// Reads and parses one reply; see the record form in apply_record's caller.
Parse parse_reply(int channel, int mode) {
  Parse p;
  const bool second_rule = mode > 10;
  if (second_rule) mode -= 10;
  const double start = uhrzeit();
  bool header_seen = false;
  int reads_without_header = 0;
  enum { RECORD_START, CONNECTOR, COLON, VALUE } state = RECORD_START;
  int element = 0, connector = 0;
  char value[32];
  size_t value_length = 0;
  for (;;) {
    if (seconds_since(start) > logger.reply_limit_s) return p;  // failed
    char c = 0;
    int got = 0;
    raw_read(channel, &c, 1, &got);
    if (!header_seen) {
      if (got != 1 || c != 'S') {
        if (++reads_without_header > READS_WITHOUT_HEADER) return p;
        continue;
      }
    }
    if (got != 1) continue;
    if (c == 'S' && state != VALUE) {
      header_seen = true;
      char skipped[HEADER_SKIP];
      raw_read(channel, skipped, HEADER_SKIP);
      state = RECORD_START;
      continue;
    }
    switch (state) {
      case RECORD_START:
        if (c == ETX) {
          p.ok = true;
          break;
        }
        if (c == '0' || c == '1') {
          element = c - '0';
          state = CONNECTOR;
        }
        break;
      case CONNECTOR:
        if (c >= '0' && c <= '4') {
          connector = c - '0';
          state = COLON;
        } else {
          state = RECORD_START;
        }
        break;
      case COLON:
        state = c == ':' ? VALUE : RECORD_START;
        value_length = 0;
        break;
      case VALUE:
        if (c == 'C') {
          // The value is what stood between ':' and 'C', less its last character.
          value[value_length > 0 ? value_length - 1 : 0] = '\0';
          apply_record(p.w, element, connector, geraetewert(value), mode, second_rule);
          p.last_connector = connector;
          state = RECORD_START;
        } else if (value_length + 1 < sizeof value) {
          value[value_length++] = c;
        }
        break;
    }
    if (p.ok) break;
  }

  double* w = p.w;
  double* t = p.t;
  for (int i = 0; i < PROBES; ++i) logger.probe[i] = counts(w[i]) ? w[i] : -1;
  if (counts(w[0]) && !counts(w[2]) && !counts(w[3]) && !counts(w[4])) w[2] = w[0], w[0] = -1;
  if (counts(w[1])) {
    t[0] = t[1] = w[1];
    if (mode == 3) t[1] = 0;
  }
  if (counts(w[2])) t[2] = t[3] = w[2];
  if (counts(w[3])) {
    t[3] = w[3];
    if (mode <= 0 && counts(w[0]) && !counts(w[4])) t[1] = w[0];
  } else if (mode <= 0 && w[0] > 0) {
    t[3] = w[0];
  }
  if (counts(w[4])) {
    t[1] = w[4];
    if (logger.for_two == 1) {
      if (p.last_connector == 1) w[1] = w[4];
      // Only a reading of w1 is copied: a missing one (-1) is no workpiece
      // temperature, and t3 and t4 keep what they hold.
      if (counts(w[1])) t[2] = t[3] = w[1];
    }
  }
  if (counts(w[5])) t[5] = w[5];
  if (counts(w[0])) {
    t[4] = w[0];
  } else if (mode != 0 && w[3] < 1 && w[4] < 1) {
    t[4] = t[2];
    t[2] = t[3] = 0;
  }
  return p;
}

// Reads ALMEMO_CHECKTIME (the reply limit, 3 to 8 s), Air_sensor and
// Almemo_for_two from the options once.
void read_keys() {
  if (logger.keys_read) return;
  logger.keys_read = true;
  int checktime = option(KEY_ALMEMO_CHECKTIME);
  if (checktime < CHECKTIME_MIN) checktime = CHECKTIME_MIN;
  if (checktime > CHECKTIME_MAX) checktime = CHECKTIME_MAX;
  logger.reply_limit_s = checktime / 10.0;
  logger.air_sensor = option(KEY_AIR_SENSOR);
  logger.for_two = option(KEY_ALMEMO_FOR_TWO);
  if (logger.for_two < 0 || logger.for_two > 2) logger.for_two = 0;
}

}  // namespace
}  // namespace thermio

using namespace thermio;

// Gives the six temperatures of the logger on channel into t1..t6: asked
// afresh ("S1", up to five tries) when the last reading is older than
// interval, else from the cache; mode chooses the probe set-up. After
// several misses the logger counts as absent and the values as 0.
extern "C" void Ahlborn_werte(int channel, double* t1, double* t2, double* t3, double* t4,
                              double* t5, double* t6, double interval, int mode) {
  read_keys();
  const int c = channel <= 0 ? 0 : 1;
  double now = uhrzeit();
  if (now < logger.last_time) logger.last_time = now;  // the hour turned
  bool cache_old = true;
  if (interval > 0) {
    logger.last_mode = mode;
    cache_old = now - logger.last_time >= interval;
  }
  if (cache_old) {
    Parse p;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
      send_after_purge(c, "S1");
      p = parse_reply(c, logger.last_mode);
      if (p.ok && p.t[0] > 1) break;
    }
    if (p.ok) {
      for (int i = 0; i < PROBES; ++i) logger.cache[i] = p.t[i];
      logger.present = 1;
      logger.misses = MISSES_KEPT;
      logger.last_time = uhrzeit();
    } else if (logger.misses == 0) {
      for (int i = 0; i < PROBES; ++i) {
        logger.cache[i] = 0;
        logger.probe[i] = -1;
      }
      logger.present = 0;
    } else {
      --logger.misses;
    }
  }
  double* outs[PROBES] = {t1, t2, t3, t4, t5, t6};
  for (int i = 0; i < PROBES; ++i)
    if (outs[i]) *outs[i] = logger.cache[i];
}

// Asks the logger on channel once; 1 when it counts as present.
extern "C" int Ahlborn_check(int channel) {
  double t[PROBES];
  Ahlborn_werte(channel, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], -0.1, logger.last_mode);
  return logger.present;
}

// The noted temperature of probe i (0-5), -1 out of range or when none.
extern "C" double FuehlerMerkTemp(int i) {
  if (i < 0 || i >= PROBES) return -1;
  return logger.probe[i];
}
