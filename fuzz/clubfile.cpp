// "Bridge.clb" and "Bridge.net": the start-up check, the title screen's shape check, the
// password read, and the writers that read the file before they enter a result or remove a
// member. The first byte picks the file and whether a cycle ends.
#include "records/clubfile.h"
#include "state/state.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    SharedState s = fuzz::resetState();
    s.CycleComplete = data[0] & 1;
    const QString path =
        fuzz::writeFile(data[0] & 2 ? s.NetClubFileName : s.ClubFileName, fuzz::bytes(data + 1, size - 1));
    const bool correct = CheckClubFile(s, path, true, nullptr);
    clubFileShapeOk(path);
    for (int slot = 0; slot <= MemberSlots + 1; ++slot)
        ReadClubPassword(slot, path);

    const QByteArray member = buildMemberLine("Fuzz", 1.5, 12, 340, "password");
    fuzz::require(member.size() == MemberLineLength, "a member line of its width");
    const bool entered = AddClubResult(s, member, path);
    if (entered)
        fuzz::require(CheckClubFile(s, path, false, nullptr) || !correct, "a written file stays correct");
    replaceClubMember(s, path, 2, "Fuzz", member);
    DeleteClubMember(s, path, 1, "Fuzz");
    return 0;
}
