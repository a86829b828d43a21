// The program's own pack, compiled into the program: the assembler takes the generated file in
// as it stands, so a few megabytes of pictures cost no compile time. The pack's bytes run from
// bridge_own_pack up to bridge_own_pack_end.
asm(".section .rodata\n"
    ".balign 16\n"
    ".global bridge_own_pack\n"
    ".type bridge_own_pack, @object\n"
    "bridge_own_pack:\n"
    ".incbin \"" BRIDGE_OWN_PACK_FILE "\"\n"
    ".global bridge_own_pack_end\n"
    "bridge_own_pack_end:\n"
    ".byte 0\n"
    ".previous\n");
