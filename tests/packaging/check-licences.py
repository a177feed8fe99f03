#!/usr/bin/env python3
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

"""check-licences.py <source folder> [--copy-to <folder>]

Runs `reuse lint` on the project's own files: those of the source folder that
.gitignore does not name, and none inside a build tree (a folder holding a
CMakeCache.txt) or version control. The files are copied to a scratch folder
first, so the check sees the same files whether the source came as a git clone
or as a tarball: reuse alone would ask git in the one case and take every file
(build trees included) in the other. With --copy-to, the files are only copied.
"""

import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile


def ignore_rules(root):
    """The patterns of the top .gitignore as (anchored, folders only, pattern)."""
    rules = []
    try:
        with open(os.path.join(root, ".gitignore"), encoding="utf-8") as lines:
            for line in lines:
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                if line.startswith("!"):
                    sys.exit("check-licences: negated patterns in .gitignore are not read: " + line)
                folders_only = line.endswith("/")
                line = line.rstrip("/")
                anchored = "/" in line
                rules.append((anchored, folders_only, line.lstrip("/")))
    except FileNotFoundError:
        pass
    return rules


def ignored(relative, is_folder, rules):
    name = relative.rsplit("/", 1)[-1]
    for anchored, folders_only, pattern in rules:
        if folders_only and not is_folder:
            continue
        if anchored:
            # "*" stays within one path element, as in git.
            if len(pattern.split("/")) == len(relative.split("/")) and all(
                fnmatch.fnmatchcase(part, glob)
                for part, glob in zip(relative.split("/"), pattern.split("/"))
            ):
                return True
        elif fnmatch.fnmatchcase(name, pattern):
            return True
    return False


def project_files(root):
    rules = ignore_rules(root)
    for folder, folders, files in os.walk(root):
        relative_folder = os.path.relpath(folder, root)
        kept = []
        for name in sorted(folders):
            relative = os.path.normpath(os.path.join(relative_folder, name))
            path = os.path.join(folder, name)
            if name == ".git" or ignored(relative, True, rules):
                continue
            if os.path.exists(os.path.join(path, "CMakeCache.txt")):
                continue
            kept.append(name)
        folders[:] = kept
        for name in sorted(files):
            relative = os.path.normpath(os.path.join(relative_folder, name))
            if name == ".git" or ignored(relative, False, rules):
                continue
            yield relative


def copy_project(root, target):
    for relative in project_files(root):
        source = os.path.join(root, relative)
        destination = os.path.join(target, relative)
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        shutil.copy2(source, destination, follow_symlinks=False)


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 3 and arguments[1] == "--copy-to":
        copy_project(arguments[0], arguments[2])
        return 0
    if len(arguments) != 1:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory(prefix="rdz-licences-") as scratch:
        copy = os.path.join(scratch, "source")
        os.makedirs(copy)
        copy_project(arguments[0], copy)
        return subprocess.run(["reuse", "--root", copy, "lint"], check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
