#pragma once
// Whether the gallery room is on screen. The gallery view sets it; the
// turntable and the camera pan read it.

class ChoiseArt {
public:
    static inline bool galleryIsOpen = false;
};
