// The colour synchronisation modes of a part, as the copy-paste options compute them.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORCCPOptionsHelper.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

namespace {

using Getter = HRESULT (QORCCPOptionsHelper::*)(const QORBaseUnknown_var&, unsigned char&);

// One body serves the four public methods, which differ only in the name they give the trail and
// in the helper's method they point to.
HRESULT AskOptions(const char* text, Getter getter, const QORBaseUnknown_var& object, unsigned char& flag) {
  const QORTrail trail{text};
  // Cleared before the object is tested, so a null object leaves 0 and not the caller's old value.
  flag = 0;
  if (!object) return trail.Fail(100);
  QORCCPOptionsHelper options;
  // The getter is a pointer to a member, hence the parentheses: the call needs the helper made
  // just above as its object. Its failure code is replaced by the trail's.
  if (FAILED((options.*getter)(object, flag))) return trail.Fail(200);
  return S_OK;
}

}  // namespace

HRESULT QORZvrColorOnNodeServices::GetColorSynchroMode(const QORBaseUnknown_var& object, unsigned char& flag) {
  return AskOptions("QORZvrColorOnNodeServices::GetColorSynchroMode", &QORCCPOptionsHelper::GetColorSynchroMode, object,
                    flag);
}

HRESULT QORZvrColorOnNodeServices::GetColorSynchroModeManage(const QORBaseUnknown_var& object, unsigned char& flag) {
  return AskOptions("QORZvrColorOnNodeServices::GetColorSynchroModeManage",
                    &QORCCPOptionsHelper::GetColorSynchroModeManage, object, flag);
}

// The text repeats the method's own name because AskOptions cannot know which method called it.
HRESULT QORZvrColorOnNodeServices::GetColorSynchroModeOnFeature(const QORBaseUnknown_var& object, unsigned char& flag) {
  return AskOptions("QORZvrColorOnNodeServices::GetColorSynchroModeOnFeature",
                    &QORCCPOptionsHelper::GetColorSynchroModeOnFeature, object, flag);
}

HRESULT QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements(const QORBaseUnknown_var& object,
                                                                    unsigned char& flag) {
  return AskOptions("QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements",
                    &QORCCPOptionsHelper::GetColorSynchroModeOnSubElements, object, flag);
}
