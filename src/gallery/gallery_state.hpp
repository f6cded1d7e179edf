#pragma once
// Whether the gallery room is on screen. The gallery view sets it; the
// turntable and the camera pan read it. The rest of the gallery view joins
// this class when the gallery is built.

class ChoiseArt {
public:
    static inline bool galleryIsOpen = false;
};
