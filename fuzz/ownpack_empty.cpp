// The program's own pack in the fuzz build: zeros that no reader takes for a pack, so that no
// fuzz build needs the assets generator. Laid out like the real one, end mark included.
asm(".section .rodata\n"
    ".balign 16\n"
    ".global bridge_own_pack\n"
    "bridge_own_pack:\n"
    ".zero 32\n"
    ".global bridge_own_pack_end\n"
    "bridge_own_pack_end:\n"
    ".byte 0\n"
    ".previous\n");
