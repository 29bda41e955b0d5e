// Loading at run time: a library opened with dlopen registers its classes, bindings and late types with
// the host's dictionary, and once closed with dlclose it is unmapped and its registrations are gone.
// This program links the host alone, so nothing else keeps the libraries loaded.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

// The probe library's interfaces, declared here as it declares them: calls through them run its code.
// They keep external linkage: in an unnamed namespace the optimiser would take their hierarchy as closed
// and, seeing no implementation in this file, turn every call through them into a pure virtual call.
class ILoadingProbe : public virtual QORBaseUnknown {
  QOR_INTERFACE(ILoadingProbe);

 public:
  virtual int Answer() = 0;
};
class ILoadingNote : public virtual QORBaseUnknown {
  QOR_INTERFACE(ILoadingNote);

 public:
  virtual int Note() = 0;
};

namespace {

bool IsMapped(const char* library) {
  const std::string path = std::filesystem::canonical(library).string();
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0) return true;
  return false;
}

bool IsLoaded(const char* library) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

std::set<std::string> ClassNames(const char* component) {
  std::set<std::string> names;
  for (const QORMetaClass* meta : QORListClasses(component)) names.insert(meta->GetName());
  return names;
}

void ExpectNothingFrom(const char* component) {
  const QORDictionaryCounts counts = QORGetDictionaryCounts(component);
  EXPECT_EQ(counts.classes, 0) << component;
  EXPECT_EQ(counts.bindings, 0) << component;
  EXPECT_EQ(counts.lateTypes, 0) << component;
  EXPECT_TRUE(QORListClasses(component).empty()) << component;
}

/// Opens a library, and closes it at the end of the scope unless the test closed it already.
class OpenedLibrary {
 public:
  explicit OpenedLibrary(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) ADD_FAILURE() << dlerror();
  }
  ~OpenedLibrary() { Close(); }
  bool IsOpen() const { return handle_ != nullptr; }
  int Close() {
    if (!handle_) return 0;
    const int status = dlclose(handle_);
    handle_ = nullptr;
    return status;
  }

 private:
  void* handle_;
};

template <class T>
QORHandle<T> Query(QORBaseUnknown* object, const char* interfaceName) {
  void* answer = nullptr;
  object->QueryInterface(interfaceName, &answer);
  return QORHandle<T>::Adopt(static_cast<T*>(answer));
}

}  // namespace

TEST(Loading, TheProbeRegistersWhenOpenedAndWithdrawsWhenClosedEveryTime) {
  ASSERT_FALSE(IsLoaded(QOR_PROBE_LIBRARY));
  ExpectNothingFrom("LoadingProbe");
  const QORDictionaryCounts host = QORGetDictionaryCounts("QORHost");

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    OpenedLibrary library(QOR_PROBE_LIBRARY);
    ASSERT_TRUE(library.IsOpen());
    const QORDictionaryCounts counts = QORGetDictionaryCounts("LoadingProbe");
    EXPECT_EQ(counts.classes, 2);
    EXPECT_EQ(counts.bindings, 2);
    EXPECT_GE(counts.lateTypes, 1);
    EXPECT_EQ(ClassNames("LoadingProbe"), (std::set<std::string>{"QORLoadingProbeImpl", "QORLoadingNoteExt"}));
    const QORMetaClass* note = QORMetaClass::Find("QORLoadingNoteExt");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetKind(), QORClassKind::DataExtension);
    {
      auto probe = QORCreateInstance<QORBaseUnknown>("QORLoadingProbeImpl");
      ASSERT_TRUE(probe);
      EXPECT_STREQ(probe->IsA(), "LoadingProbeType");
      EXPECT_TRUE(probe->IsAKindOf("QORLoadingProbeImpl"));
      EXPECT_EQ(Query<ILoadingProbe>(probe.Get(), "ILoadingProbe")->Answer(), 42);
      EXPECT_EQ(Query<ILoadingNote>(probe.Get(), "ILoadingNote")->Note(), 7);
    }

    ASSERT_EQ(library.Close(), 0) << dlerror();
    EXPECT_FALSE(IsLoaded(QOR_PROBE_LIBRARY));
    EXPECT_FALSE(IsMapped(QOR_PROBE_LIBRARY));
    ExpectNothingFrom("LoadingProbe");
    EXPECT_EQ(QORMetaClass::Find("QORLoadingProbeImpl"), nullptr);
    EXPECT_FALSE(QORCreateInstance<QORBaseUnknown>("QORLoadingProbeImpl"));
    EXPECT_EQ(QORGetDictionaryCounts("QORHost").classes, host.classes);
    EXPECT_EQ(QORGetDictionaryCounts("QORHost").bindings, host.bindings);
  }
}

TEST(Loading, KivaformRegistersWhenOpenedAndLeavesNothingWhenClosedEveryTime) {
  ASSERT_FALSE(IsLoaded(QOR_KIVAFORM_LIBRARY)) << "the program must not be linked to the library";
  ExpectNothingFrom("Kivaform");
  const QORDictionaryCounts host = QORGetDictionaryCounts("QORHost");
  const QORDictionaryCounts everything = QORGetDictionaryCounts();
  std::set<std::string> firstNames;

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    OpenedLibrary library(QOR_KIVAFORM_LIBRARY);
    ASSERT_TRUE(library.IsOpen());
    EXPECT_TRUE(IsMapped(QOR_KIVAFORM_LIBRARY));
    const QORDictionaryCounts loaded = QORGetDictionaryCounts("Kivaform");
    const std::set<std::string> names = ClassNames("Kivaform");
    EXPECT_GT(loaded.classes, 0);
    EXPECT_EQ(static_cast<std::size_t>(loaded.classes), names.size());
    EXPECT_EQ(QORGetDictionaryCounts().classes, everything.classes + loaded.classes);
    for (const std::string& name : names) {
      const QORMetaClass* meta = QORMetaClass::Find(name.c_str());
      ASSERT_NE(meta, nullptr) << name;
      EXPECT_STREQ(meta->GetComponent(), "Kivaform") << name;
    }
    if (round == 1) firstNames = names;
    EXPECT_EQ(names, firstNames) << "a second load registers what the first did";

    ASSERT_EQ(library.Close(), 0) << dlerror();
    EXPECT_FALSE(IsLoaded(QOR_KIVAFORM_LIBRARY)) << "still loaded after dlclose: a unique symbol pins it";
    EXPECT_FALSE(IsMapped(QOR_KIVAFORM_LIBRARY));
    ExpectNothingFrom("Kivaform");
    for (const std::string& name : names) EXPECT_EQ(QORMetaClass::Find(name.c_str()), nullptr) << name;
    const QORDictionaryCounts after = QORGetDictionaryCounts();
    EXPECT_EQ(after.classes, everything.classes);
    EXPECT_EQ(after.bindings, everything.bindings);
    EXPECT_EQ(after.lateTypes, everything.lateTypes);
    EXPECT_EQ(QORGetDictionaryCounts("QORHost").classes, host.classes);
  }
}
