#pragma once
// What bodies and sets answer alike: the bodies and sets they hold, what they point at outside themselves,
// and whether they may be pasted, placed, deleted and patterned.
//
// A cache extension of the late types "MechanicalTool", "WFSTool" and "HybridBody"; it holds no state.

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfBasicToolManage : public QORIBasicTool, public QORIExternalView, public QORIMechanicalCCP {
  QOR_CLASS(QORMfBasicToolManage);

 public:
  HRESULT ListBasicTools(QORListValQORISpecObject_var& tools) override;

  /// What the tool's direct children point at, less what lies inside the tool.
  HRESULT GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                    QORListValQORISpecObject_var& external) override;
  HRESULT GetPublishedSpecifications(QORListValQORISpecObject_var& published) override;
  int IsExternalViewShown() override { return 0; }

  QORListValQORISpecObject_var GiveMeYourFavoriteSpecifications() override { return {}; }
  /// A tool may go under a part, and under another father when that father's rules let it move there.
  int IsElementValidForPaste(const QORPathElement_var& path) override;
  QORMathPoint GetAnchorPoint() override { return QORMathPoint(0, 0, 0); }
  QORMathDirection GetReferenceNormal() override { return QORMathDirection(1, 0, 0); }
  /// 0 for the part's main body, which cannot go.
  int CanBeDeleted(const QORListValQORISpecObject_var& deleted) override;
  /// A tool may always be copied: what goes with it is its copy-paste's concern.
  int CanBeCopied() override { return 1; }
  int CanBePatterned() override { return 1; }
};
