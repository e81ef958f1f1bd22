#!/usr/bin/env python3
"""Checks the include order of the build's modules.

Reads the table of modules the build writes (one "name|dirs|excludes|deps" line each, lists
comma-separated) and fails when:
  - the modules' dependencies form a cycle;
  - a source or test of a module includes a file of a module it does not depend on (directly
    or through others), i.e. a layer above it or beside it;
  - two folders include each other, directly or round a longer loop (a folder is a top-level
    folder of a module's tree, e.g. HalvornTools/Time, or a module's own folder);
  - code outside platform/ includes SDL or the GUI's SDL backends, or a header outside
    platform/ includes libcurl.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc")
PLATFORM_ONLY = re.compile(r"^(SDL[^/]*\.h|SDL2/.*|imgui_impl_.*)$")
CURL = re.compile(r"^curl/")


class Module:
    def __init__(self, line):
        parts = (line.split("|") + ["", "", ""])[:4]
        self.name = parts[0]
        self.dirs = [d for d in parts[1].split(",") if d]
        self.excludes = [e for e in parts[2].split(",") if e]
        self.deps = [d for d in parts[3].split(",") if d]

    def match(self, path):
        """The length of the folder of this module that holds path, or -1."""
        best = -1
        for d in self.dirs:
            if not path.startswith(d + "/"):
                continue
            excluded = any(e.startswith(d + "/") and path.startswith(e + "/") for e in self.excludes)
            if not excluded:
                best = max(best, len(d))
        return best


def read_modules(path):
    with open(path) as f:
        modules = [Module(line.strip()) for line in f if line.strip()]
    names = {m.name for m in modules}
    for m in modules:
        m.deps = [d for d in m.deps if d in names]
    return {m.name: m for m in modules}


def owner(modules, path):
    best, found = -1, None
    for m in modules.values():
        length = m.match(path)
        if length > best:
            best, found = length, m
    return (found, best) if found else (None, -1)


def folder_of(modules, path):
    m, length = owner(modules, path)
    if not m:
        return None
    parts = path.split("/")
    top = "/".join(parts[:2]) if len(parts) > 2 else os.path.dirname(path)
    own = path[:length]
    return own if len(own) > len(top) else top


def module_cycle(modules):
    state, stack = {}, []

    def visit(name):
        state[name] = "open"
        stack.append(name)
        for dep in modules[name].deps:
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        stack.pop()
        state[name] = "done"
        return None

    for name in modules:
        if name not in state:
            found = visit(name)
            if found:
                return found
    return None


def reach(modules):
    result = {}

    def of(name, seen=()):
        if name in result:
            return result[name]
        below = set()
        for dep in modules[name].deps:
            if dep in seen:
                continue
            below.add(dep)
            below |= of(dep, seen + (name,))
        result[name] = below
        return below

    for name in modules:
        of(name)
    return result


def files_of(modules, base):
    """(module, path relative to base, full path) of every source file under base."""
    seen = set()
    for m in modules.values():
        for d in m.dirs:
            top = os.path.join(base, d)
            for folder, _, names in os.walk(top):
                for n in sorted(names):
                    if not n.endswith(SOURCE_EXTENSIONS):
                        continue
                    full = os.path.join(folder, n)
                    rel = os.path.relpath(full, base).replace(os.sep, "/")
                    if rel in seen:
                        continue
                    found, _ = owner(modules, rel)
                    if found is m:
                        seen.add(rel)
                        yield m, rel, full


def includes(full):
    with open(full, errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def strongly_connected(graph):
    index, low, on, stack, result, counter = {}, {}, set(), [], [], [0]

    def connect(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                connect(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            result.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in list(graph):
        if v not in index:
            connect(v)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--modules", required=True, help="the module table the build writes")
    parser.add_argument("--root", required=True, help="the source tree")
    args = parser.parse_args()

    modules = read_modules(args.modules)
    faults = []

    cycle = module_cycle(modules)
    if cycle:
        faults.append("modules depend on each other: " + " -> ".join(cycle))
    below = reach(modules)

    folders = {}
    examples = {}
    for base, is_test in ((args.root, False), (os.path.join(args.root, "tests"), True)):
        for m, rel, full in files_of(modules, base):
            platform = all(d.startswith("platform/") for d in m.dirs)
            for number, kind, target in includes(full):
                where = f"{'tests/' if is_test else ''}{rel}:{number}"
                if kind == "<" and not is_test and not platform:
                    if PLATFORM_ONLY.match(target) or (CURL.match(target) and rel.endswith((".h", ".hpp"))):
                        faults.append(f"{where}: <{target}> is reached only through platform/")
                    continue
                other, _ = owner(modules, target)
                if not other or other is m:
                    if other is m and not is_test:
                        here, there = folder_of(modules, rel), folder_of(modules, target)
                        if here != there:
                            folders.setdefault(here, set()).add(there)
                            examples.setdefault((here, there), where + " includes " + target)
                    continue
                if other.name not in below[m.name]:
                    faults.append(f"{where}: {m.name} includes {target} of {other.name}, a layer it does not stand on")
                elif not is_test:
                    here, there = folder_of(modules, rel), folder_of(modules, target)
                    folders.setdefault(here, set()).add(there)
                    examples.setdefault((here, there), where + " includes " + target)

    for group in strongly_connected(folders):
        if len(group) < 2:
            continue
        links = [examples[(a, b)] for a in group for b in sorted(folders.get(a, ())) if b in group]
        faults.append("folders include each other: " + " <-> ".join(group) + "\n    " + "\n    ".join(links))

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s)")
        return 1
    print(f"{len(modules)} modules in order: " + ", ".join(modules))
    return 0


if __name__ == "__main__":
    sys.exit(main())
