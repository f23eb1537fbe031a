#pragma once

namespace crossword {

// SDL's video system, connected to a real display for as long as this object lives.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

} // namespace crossword
