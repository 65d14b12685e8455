# The fuzz targets by name (as in FuzzTargets.h's table and the corpus folders).
set(CHOMP_FUZZ_TARGETS control controlline gamedata save prefs attribution notifications remoteconfig
  commandline)
