// The program's own pack in the fuzz build: zeros that no reader takes for a pack, so that no
// fuzz build needs the assets generator.
extern "C" const unsigned char bridge_own_pack[32] = {};
