#pragma once
// A group of resources that the generator draws into one pack. Each generator source file
// registers its groups with BRIDGE_ASSET_GROUP at start-up; asked for a pack, the generator runs
// every group registered for it. A new group is one new source file in assets/CMakeLists.txt.
#include <vector>

class PackBuilder;

using AssetGroupBuild = void (*)(PackBuilder&);

struct AssetGroup
{
    const char* pack; // the pack file name, or "own" for the program's own resources
    const char* name;
    AssetGroupBuild build;
};

bool registerAssetGroup(const char* pack, const char* name, AssetGroupBuild build);
// Every registered group, in no particular order.
const std::vector<AssetGroup>& assetGroups();

#define BRIDGE_ASSET_GROUP(pack, function)                                                                   \
    namespace {                                                                                              \
    [[maybe_unused]] const bool function##Registered = registerAssetGroup(pack, #function, function);        \
    }
