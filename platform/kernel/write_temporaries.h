// The temporary files of atomic writes to one file: "." + its name + "." + six letters or
// digits (the mkostemp pattern), beside it. A write that dies before its rename leaves one
// behind, holding the file's old or new text; the next write of the same file removes them.
#pragma once

#include <string>

namespace kernel {

// Held for as long as a write's temporary file exists. Writes hold the directory under a
// shared lock; the first write that finds no other one in progress takes it exclusively for
// a moment and removes the leftovers: the regular files of the exact pattern owned by this
// user, in that directory only, never through a symbolic link. A live write's temporary
// file is never taken for a leftover.
class WriteTemporaries {
public:
    // dir is empty or ends with "/".
    WriteTemporaries(const std::string& dir, const std::string& name);
    ~WriteTemporaries();
    WriteTemporaries(const WriteTemporaries&) = delete;
    WriteTemporaries& operator=(const WriteTemporaries&) = delete;

    // The template of a new temporary file, for mkostemp.
    std::string pattern() const { return dir_ + "." + name_ + ".XXXXXX"; }

private:
    void remove_leftovers() const;

    std::string dir_;
    std::string name_;
    int dir_fd_ = -1;
};

}  // namespace kernel
