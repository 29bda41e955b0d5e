#pragma once
// Keeps the colour and attribute B-rep features of the part on faces that still exist.

#include "Host/Features/QORISpecObject.h"

class QORBrpObject;

class QORZvrBRepAttributeServices {
 public:
  /// Removes the colour and attribute features of `feature` whose face is gone.
  static HRESULT Clean_FB_on_Feature(const QORISpecObject_var& feature, int mode, int noCheck);
  /// S_OK for an import without link, S_FALSE otherwise.
  static HRESULT IsImportWithoutLink(const QORBaseUnknown_var& feature);
  /// Kind 0 removes the node's colour visu attribute, kind 1 its opacity visu attribute (or resets it to
  /// the default colour when its scope still carries a visual property).
  static HRESULT RemoveGNColorOnNode(QORBrpObject* node, int kind, int option);
};
