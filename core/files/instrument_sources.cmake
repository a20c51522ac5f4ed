# Measuring-instrument sources of the core: the calibration tasks, the
# instrument tables, the chart data, the measuring-force instrument, the
# stand jog and the core's selection lists. The stand jog calls vertikal.
target_sources(kalk PRIVATE
  files/instrument_tasks.cpp
  files/instrument_tables.cpp
  files/chart_data.cpp
  files/force_instrument.cpp
  files/stand_jog.cpp
  files/selection_lists.cpp)
