#!/usr/bin/env python3
"""Checks the library graph of the build against the code.

Reads the manifest the configuration writes (<build>/layering.json: each target's folder, sources
and linked libraries as written) and the sources, and reports:
  - a cycle between the project's libraries;
  - an include of a header that belongs to a library the including target does not link
    (directly, or through the public dependencies of what it links);
  - a public dependency of a library that none of its headers includes (it should be private);
  - a class, struct or enumeration defined in a header of src/<component>/ in another
    component's namespace (norva::<other>).
Exits 1 and prints one line per finding when there is any, else prints a summary and exits 0.
"""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# A schema file's import, which its generated header includes.
IMPORT = re.compile(r'^\s*import\s+(?:public\s+|weak\s+)?"([^"]+)"', re.M)
LINK_ONLY = re.compile(r'^\$<LINK_ONLY:([^>]+)>$')
LIBRARY_TYPES = {'STATIC_LIBRARY', 'SHARED_LIBRARY', 'INTERFACE_LIBRARY', 'OBJECT_LIBRARY'}
HEADER_ENDINGS = ('.h', '.hpp')
SOURCE_ENDINGS = ('.h', '.hpp', '.cpp', '.cc')
# Namespaces that any folder may define types in: generated messages, the standard library's
# specialisations, and the general library's own top-level namespaces.
FREE_NAMESPACES = {'protobuf'}
FOLDER_NAMESPACES = {'shared': {'shared'}, 'systemsurvey': {'systemsurvey'}}
# Types that live outside their namespace's folder on purpose, each with its reason in its header:
# (header below src/, namespace, type).
PLACED_ELSEWHERE = {
    # An appearance instance that the creature storage makes with each creature and that
    # delegates to it: it cannot sit above the creatures nor below them.
    ('creatures/creatureplaceholderappearanceinstance.h', 'norva::appearances', 'TCreaturePlaceholderAppearanceInstance'),
}


def read(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


class Project:
    def __init__(self, manifest, root):
        self.root = os.path.realpath(root)
        self.roots = [os.path.join(self.root, d) for d in ('src', 'tests', 'bench')]
        self.targets = {}
        for name, entry in manifest.items():
            folder = os.path.realpath(entry['folder'])
            if not self.inside_project(folder):
                continue
            self.targets[name] = entry
            entry['folder'] = folder
        self.libraries = {n: e for n, e in self.targets.items() if e['type'] in LIBRARY_TYPES}
        # The folder a library owns, longest first so that sub-libraries win.
        self.owned_folders = sorted(((e['folder'], n) for n, e in self.libraries.items()),
                                    key=lambda p: -len(p[0]))
        # Libraries that share a folder split it by their listed sources: a file listed by one of
        # them is that library's; the rest of the folder goes by the folder rule.
        sharers = {}
        for name, entry in self.libraries.items():
            sharers.setdefault(entry['folder'], []).append(name)
        self.listed_owner = {}
        for names in sharers.values():
            if len(names) < 2:
                continue
            for name in names:
                for path in self.listed_sources(name):
                    self.listed_owner[path] = name
        self.findings = []

    def inside_project(self, path):
        return any(path == r or path.startswith(r + os.sep) for r in self.roots) or \
            path.startswith(os.path.join(self.root, 'proto'))

    def listed_sources(self, name):
        entry = self.targets[name]
        for source in entry['sources']:
            if source.startswith('$<'):
                continue
            path = source if os.path.isabs(source) else os.path.join(entry['folder'], source)
            yield os.path.realpath(path)

    def owner_of_file(self, path):
        if path in self.listed_owner:
            return self.listed_owner[path]
        for folder, name in self.owned_folders:
            if path.startswith(folder + os.sep):
                return name
        return None

    def links(self, name):
        """The project targets a target links directly, private or public."""
        entry = self.targets.get(name)
        if not entry:
            return set()
        found = set(e for e in entry['links'] if e in self.targets)
        if entry['type'] == 'INTERFACE_LIBRARY':
            found |= self.public_links(name)
        return found

    def public_links(self, name):
        entry = self.targets.get(name)
        if not entry:
            return set()
        return set(e for e in entry['interface'] if e in self.targets)

    def public_closure(self, name, seen=None):
        seen = set() if seen is None else seen
        for dep in self.public_links(name):
            if dep not in seen:
                seen.add(dep)
                self.public_closure(dep, seen)
        return seen

    def visible(self, name):
        seen = {name}
        for dep in self.links(name):
            seen.add(dep)
            seen |= self.public_closure(dep)
        return seen

    def files_of(self, name):
        """The files whose includes count for a target: a library's whole folder (without the
        folders of sub-libraries), or the listed sources of an executable."""
        entry = self.targets[name]
        files = set()
        if name in self.libraries:
            for dirpath, dirnames, filenames in os.walk(entry['folder']):
                for f in filenames:
                    path = os.path.join(dirpath, f)
                    if f.endswith(SOURCE_ENDINGS) and self.owner_of_file(path) == name:
                        files.add(path)
        for path in self.listed_sources(name):
            if path.endswith(SOURCE_ENDINGS) and os.path.exists(path) and self.inside_project(path):
                files.add(path)
        return files

    def resolve(self, including_file, included):
        """The library that owns an included file, or None for files outside the project."""
        local = os.path.realpath(os.path.join(os.path.dirname(including_file), included))
        if os.path.exists(local):
            return self.owner_of_file(local), local
        if included.startswith('protobuf/'):
            family = included.split('/')[1]
            for name, entry in self.libraries.items():
                if entry['folder'].endswith(os.sep + 'proto') and \
                        any(('/%s/' % family) in s or s.startswith('%s/' % family) for s in entry['sources']):
                    return name, None
            return None, None
        for r in self.roots:
            path = os.path.join(r, included)
            if os.path.exists(path):
                return self.owner_of_file(os.path.realpath(path)), path
        return None, None

    def check_cycles(self):
        graph = {n: sorted(d for d in self.links(n) if d in self.libraries) for n in self.libraries}
        index, low, stack, on_stack, counter = {}, {}, [], set(), [0]
        components = []

        def connect(node):
            index[node] = low[node] = counter[0]
            counter[0] += 1
            stack.append(node)
            on_stack.add(node)
            for nxt in graph[node]:
                if nxt not in index:
                    connect(nxt)
                    low[node] = min(low[node], low[nxt])
                elif nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if low[node] == index[node]:
                component = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    component.append(top)
                    if top == node:
                        break
                if len(component) > 1 or node in graph[node]:
                    components.append(sorted(component))

        sys.setrecursionlimit(10000)
        for node in sorted(graph):
            if node not in index:
                connect(node)
        for component in components:
            self.findings.append('cycle between libraries: ' + ' <-> '.join(component))

    def check_includes(self):
        self.header_includes = {}
        for name in sorted(self.targets):
            visible = self.visible(name)
            for path in sorted(self.files_of(name)):
                text = strip_comments(read(path))
                for included in INCLUDE.findall(text):
                    owner, _ = self.resolve(path, included)
                    if owner is None:
                        continue
                    if path.endswith(HEADER_ENDINGS) and name in self.libraries:
                        self.header_includes.setdefault(name, set()).add(owner)
                    if owner not in visible:
                        self.findings.append('%s: includes "%s" of %s, which %s does not link' % (
                            os.path.relpath(path, self.root), included, owner, name))

    def schema_includes(self, name):
        """The libraries whose generated headers the generated headers of a schema library include:
        those that generate the files its .proto files import."""
        owners = set()
        folder = self.libraries[name]['folder']
        for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if not f.endswith('.proto'):
                continue
            for imported in IMPORT.findall(strip_comments(read(os.path.join(folder, f)))):
                generated = os.sep + imported[:-len('.proto')] + '.pb.cc'
                for other, entry in self.libraries.items():
                    if other != name and any(source.endswith(generated) for source in entry['sources']):
                        owners.add(other)
        return owners

    def check_public_dependencies(self):
        for name, entry in sorted(self.libraries.items()):
            if entry['type'] == 'INTERFACE_LIBRARY' or not entry['folder'].startswith(self.roots[0]):
                continue
            used = self.header_includes.get(name, set()) | self.schema_includes(name)
            for dep in sorted(self.public_links(name)):
                if dep not in self.libraries:
                    continue
                reach = {dep} | self.public_closure(dep)
                if not used & reach:
                    self.findings.append('%s: public dependency %s is not included by any of its headers '
                                         '(make it private)' % (name, dep))

    def check_namespaces(self):
        src = self.roots[0]
        for dirpath, dirnames, filenames in os.walk(src):
            for f in filenames:
                if not f.endswith(HEADER_ENDINGS):
                    continue
                path = os.path.join(dirpath, f)
                component = os.path.relpath(path, src).split(os.sep)[0]
                allowed = {('norva', component)} | {('norva', n) for n in FREE_NAMESPACES}
                tops = FOLDER_NAMESPACES.get(component, set())
                text = strip_comments(read(path))
                for namespace, kind, type_name in defined_types(text):
                    parts = tuple(namespace.split('::')) if namespace else ()
                    if not parts or parts[0] in tops:
                        continue
                    if parts[0] != 'norva':
                        continue
                    if len(parts) < 2 or ('norva', parts[1]) in allowed:
                        continue
                    if (os.path.relpath(path, src), namespace, type_name) in PLACED_ELSEWHERE:
                        continue
                    self.findings.append('%s: %s %s is in namespace %s, not norva::%s' % (
                        os.path.relpath(path, self.root), kind, type_name, namespace, component))

    def run(self):
        self.check_cycles()
        self.check_includes()
        self.check_public_dependencies()
        self.check_namespaces()
        return self.findings


DEFINITION = re.compile(
    r'namespace\s+([\w:]+)\s*\{'
    r'|namespace\s*\{'
    r'|\b(class|struct|enum\s+class|enum\s+struct|enum)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{'
    r'|\{|\}')


def defined_types(text):
    """(namespace, kind, name) of every type defined at namespace scope."""
    stack = []
    found = []
    for m in DEFINITION.finditer(text):
        token = m.group(0)
        if m.group(1):
            stack.append(('ns', m.group(1)))
        elif token.startswith('namespace'):
            stack.append(('ns', '(anonymous)'))
        elif m.group(2):
            if all(kind == 'ns' for kind, _ in stack):
                names = [n for _, n in stack]
                if '(anonymous)' not in names:
                    found.append(('::'.join(names), m.group(2), m.group(3)))
            stack.append(('type', m.group(3)))
        elif token == '{':
            stack.append(('block', None))
        elif stack:
            stack.pop()
    return found


def main(argv):
    if len(argv) != 3:
        print('usage: checklayering.py <build>/layering.json <source root>')
        return 2
    with open(argv[1]) as f:
        manifest = json.load(f)
    project = Project(manifest, argv[2])
    findings = project.run()
    for finding in findings:
        print(finding)
    if findings:
        print('%d layering findings' % len(findings))
        return 1
    print('%d libraries, %d targets: no cycle, every include linked, every public dependency used' % (
        len(project.libraries), len(project.targets)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
