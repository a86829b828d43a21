#pragma once
// The program's own cursors are stored as kind "CURSOR": one PNG holding the frames side by side
// as a horizontal strip of square frames (frame size = picture height, frame count = width /
// height), with three PNG text entries: "HotSpotX" and "HotSpotY" (the hot spot inside a frame,
// in pixels) and "FrameMs" (how long each frame shows; a still cursor has one frame).
namespace cursorformat {

inline constexpr const char* HotSpotX = "HotSpotX";
inline constexpr const char* HotSpotY = "HotSpotY";
inline constexpr const char* FrameMs = "FrameMs";

} // namespace cursorformat
