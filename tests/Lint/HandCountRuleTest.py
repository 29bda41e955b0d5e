"""The lint's rule on hand counts, tried on a small tree of sources that break it and sources that keep it."""

import importlib.machinery
import importlib.util
import sys
import tempfile
import unittest
from pathlib import Path

LINT = Path(__file__).resolve().parents[2] / ".ci" / "lint"


def load_lint():
    loader = importlib.machinery.SourceFileLoader("lint", str(LINT))
    spec = importlib.util.spec_from_loader("lint", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


lint = load_lint()

# A source that counts by hand once of each kind, in the forms the code base has used.
BREAKS = """\
#include "Host/Runtime/QORBaseUnknown.h"
#define DROP(object) object->Release()

void Count(QORBaseUnknown* object, QORBaseUnknown& same, QORBaseUnknown_var handle, int* table) {
  object->AddRef();
  same.AddRef();
  object->Release();
  QORBaseUnknown* raw = handle.Detach();
  delete table;
  delete[] table;
  QORBaseUnknown::Release();
}
"""

# A source that keeps the rule: what only looks like a hand count.
KEEPS = """\
#include <new>

// object->Release() and delete in a comment
/* handle.Detach() */
class Holder {
 public:
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&)   =   delete;
  static void operator delete(void* pointer) noexcept;
  ~Holder() { Release(); }
  void Release() { held_.Reset(); }
  std::uint32_t AddRef() { return QORBaseUnknown::AddRef(); }
  const char* text_ = "p->Release(); delete p; h.Detach()";
  QORBaseUnknown_var held_;
};

std::uint32_t Tracked::Release() {
  Note(this);
  return QORBaseUnknown::Release();
}

void Use(Holder& holder, QORSpecAttribute* attribute, Journal* journal) {
  holder.Release();
  attribute->Detach();
  journal->ReleaseUse();
  QORServices::ReleaseList(nullptr);
}
"""


class HandCountRule(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return name

    def report(self, files, listed=None):
        return lint.hand_count_report(files, root=self.root, listed=listed or {})

    def test_each_kind_of_hand_count_is_refused_with_its_line_and_what_to_use(self):
        name = self.write("Kivaform/Module/src/Counting.cpp", BREAKS)
        problems = self.report([name])
        expected = [(2, "Release"), (5, "AddRef"), (6, "AddRef"), (7, "Release"), (8, "Detach"), (9, "delete"),
                    (10, "delete"), (11, "Release")]
        self.assertEqual(len(problems), len(expected), "\n".join(problems))
        for (line, kind), problem in zip(expected, problems):
            self.assertTrue(problem.startswith(f"{name}:{line}: {lint.HAND_COUNT_ADVICE[kind]}"), problem)
            self.assertIn("only Host/Runtime counts by hand", problem)

    def test_comments_strings_deleted_functions_holders_and_counting_overrides_are_no_hand_counts(self):
        name = self.write("Kivaform/Module/Holder.h", KEEPS)
        self.assertEqual(self.report([name]), [])

    def test_the_runtime_tests_and_other_roots_may_count(self):
        names = [self.write(folder + "/Counting.cpp", BREAKS)
                 for folder in ("Host/Runtime/src", "tests/Module", "examples", "benchmarks/Support")]
        self.assertEqual(self.report(names), [])
        for root in ("Host/Kernel/src", "Workbench/Features/src", "Kivaform/Module"):
            with self.subTest(root=root):
                self.assertEqual(len(self.report([self.write(root + "/Counting.cpp", BREAKS)])), 8)

    def test_a_listed_file_holds_at_most_its_number_and_no_fewer(self):
        name = self.write("Host/Modeler/src/Counting.cpp", BREAKS)
        listed = {(name, "AddRef"): (2, "kept"), (name, "Release"): (2, "kept"), (name, "Detach"): (1, "kept"),
                  (name, "delete"): (2, "kept")}
        over = self.report([name], listed)
        self.assertEqual(len(over), 1, "\n".join(over))
        self.assertTrue(over[0].startswith(f"{name}:11: {lint.HAND_COUNT_ADVICE['Release']}"), over[0])
        self.assertIn("only 2 listed (kept)", over[0])

        listed[(name, "Release")] = (3, "kept")
        self.assertEqual(self.report([name], listed), [])

        listed[(name, "delete")] = (3, "kept")
        self.assertEqual(self.report([name], listed),
                         [f"HAND_COUNTED: {name} holds 2 delete, not 3: lower its number (a row at 0 goes)"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
