"""Cases of the layering check, each on a small made-up source tree and manifest."""
import os
import tempfile
import unittest

import checklayering


class LayeringCase(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = os.path.realpath(self.temp.name)
        self.manifest = {}

    def tearDown(self):
        self.temp.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)

    def library(self, name, folder, links=(), public=(), sources=()):
        self.manifest[name] = {
            'type': 'STATIC_LIBRARY', 'folder': os.path.join(self.root, folder), 'sources': list(sources),
            'links': list(links) + list(public), 'interface': list(public) +
            ['$<LINK_ONLY:%s>' % l for l in links]}

    def executable(self, name, folder, sources, links=()):
        self.manifest[name] = {'type': 'EXECUTABLE', 'folder': os.path.join(self.root, folder),
                               'sources': list(sources), 'links': list(links), 'interface': []}

    def findings(self):
        return checklayering.Project(self.manifest, self.root).run()

    def base_tree(self):
        """low <- mid (public, its header shows low) <- high (private)."""
        self.write('src/low/value.h', 'namespace norva::low { struct TValue { int x; }; }\n')
        self.write('src/mid/holder.h', '#include "low/value.h"\nnamespace norva::mid { class THolder {}; }\n')
        self.write('src/high/user.cpp', '#include "mid/holder.h"\n#include "low/value.h"\n')
        self.library('norva_low', 'src/low')
        self.library('norva_mid', 'src/mid', public=['norva_low', 'Qt5::Core'])
        self.library('norva_high', 'src/high', links=['norva_mid'])

    def test_a_clean_tree_has_no_findings(self):
        self.base_tree()
        self.assertEqual(self.findings(), [])

    def test_a_cycle_between_libraries_is_reported(self):
        self.base_tree()
        self.manifest['norva_low']['links'].append('norva_high')
        found = self.findings()
        self.assertIn('cycle between libraries: norva_high <-> norva_low <-> norva_mid', found)

    def test_an_include_of_a_library_not_linked_is_reported(self):
        self.base_tree()
        self.write('src/low/bad.cpp', '#include "high/user.h"\n')
        self.write('src/high/user.h', '#pragma once\n')
        found = self.findings()
        self.assertEqual(len(found), 1)
        self.assertIn('src/low/bad.cpp: includes "high/user.h" of norva_high, which norva_low does not link',
                      found[0])

    def test_a_private_dependency_of_a_dependency_is_not_visible(self):
        self.base_tree()
        self.write('src/top/top.cpp', '#include "low/value.h"\n')
        self.library('norva_top', 'src/top', links=['norva_high'])
        found = self.findings()
        self.assertEqual(len(found), 1)
        self.assertIn('which norva_top does not link', found[0])

    def test_a_public_dependency_that_no_header_includes_is_reported(self):
        self.base_tree()
        self.manifest['norva_high']['interface'] = ['norva_mid']
        self.assertEqual(self.findings(),
                         ['norva_high: public dependency norva_mid is not included by any of its headers '
                          '(make it private)'])

    def test_a_schema_library_uses_the_library_of_the_schema_it_imports(self):
        self.base_tree()
        self.library('norva_protobuf', 'proto', sources=['/build/src/protobuf/protocol/envelope.pb.cc'])
        self.write('src/feat/proto/feat.proto', 'syntax = "proto2";\nimport "envelope.proto";\n')
        self.library('norva_protobuf_feat', 'src/feat/proto', public=['norva_protobuf', 'norva_low'],
                     sources=['/build/src/protobuf/feat/feat.pb.cc'])
        self.assertEqual(self.findings(),
                         ['norva_protobuf_feat: public dependency norva_low is not included by any of its '
                          'headers (make it private)'])

    def test_a_sub_library_owns_its_folder(self):
        self.base_tree()
        self.write('src/low/types/id.h', 'namespace norva::low { struct TId {}; }\n')
        self.write('src/mid/use.cpp', '#include "low/types/id.h"\n')
        self.library('norva_low_types', 'src/low/types')
        found = self.findings()
        self.assertEqual(len(found), 1)
        self.assertIn('of norva_low_types, which norva_mid does not link', found[0])

    def test_libraries_that_share_a_folder_own_their_listed_sources(self):
        self.base_tree()
        self.write('tests/support/main.cpp', '')
        self.write('tests/support/fixture.cpp', '#include "high/user.h"\n')
        self.write('src/high/user.h', '#pragma once\n')
        self.library('norva_support', 'tests/support', sources=['main.cpp'])
        self.library('norva_fixture', 'tests/support', links=['norva_high', 'norva_support'], sources=['fixture.cpp'])
        self.assertEqual(self.findings(), [])
        # The same include from the other library's file is reported for that library.
        self.write('tests/support/main.cpp', '#include "high/user.h"\n')
        found = self.findings()
        self.assertEqual(len(found), 1, found)
        self.assertIn('tests/support/main.cpp', found[0])

    def test_a_test_executable_must_link_what_it_includes(self):
        self.base_tree()
        self.write('tests/mid/midtest.cpp', '#include "mid/holder.h"\n#include "high/user.h"\n')
        self.write('src/high/user.h', '#pragma once\n')
        self.executable('mid_tests', 'tests/mid', ['midtest.cpp'], links=['norva_mid'])
        found = self.findings()
        self.assertEqual(len(found), 1)
        self.assertIn('includes "high/user.h" of norva_high, which mid_tests does not link', found[0])

    def test_a_type_in_another_components_namespace_is_reported(self):
        self.base_tree()
        self.write('src/mid/stray.h', 'namespace norva::low\n{\nclass TStray : public TBase\n{\n};\n}\n'
                   'namespace norva::low { class TForward; }\n')
        found = self.findings()
        self.assertEqual(found, ['src/mid/stray.h: class TStray is in namespace norva::low, not norva::mid'])


if __name__ == '__main__':
    unittest.main()
