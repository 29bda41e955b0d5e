// A library with known registrations, for the loading test: an implementation made by name on a late
// type of its own and a data extension of that type. Its interfaces have external linkage, as those of a
// header do, so their identifiers are inline statics: the kind of symbol that can pin a library in memory.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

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

/// Objects of the probe's own late type.
class QORLoadingProbeImpl : public ILoadingProbe {
  QOR_CLASS(QORLoadingProbeImpl);

 public:
  QORLoadingProbeImpl() { SetLateType(QORLateType::Intern("LoadingProbeType")); }
  int Answer() override { return 42; }
};

/// A data extension of the probe's late type.
class QORLoadingNoteExt : public ILoadingNote {
  QOR_CLASS(QORLoadingNoteExt);

 public:
  int Note() override { return 7; }
};

}  // namespace

QOR_DECLARE_LATE_TYPES(LoadingProbe, {"LoadingProbeType", "QORLoadingProbeImpl"});
QOR_REGISTER(QORLoadingProbeImpl).Answers<ILoadingProbe>().Creatable();
QOR_REGISTER(QORLoadingNoteExt).Kind(2).Extends("LoadingProbeType").Answers<ILoadingNote>();
