# Evaluation sources of the core: formulas and corrections, fits of
# measuring series, per-point evaluation by method, taper and taper-thread
# evaluation.
target_sources(kalk PRIVATE
  run/evaluation_formulas.cpp
  run/series_fits.cpp
  run/point_evaluation.cpp
  run/taper_evaluation.cpp)
