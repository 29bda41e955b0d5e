#pragma once
// What an unordered body visualizes: for one non-linear branch, its visualized children, main solids,
// sketch and constraint children, all solid features, the solids pointing at the current sketch and the
// need-to-apply-GA flag of each child. Made for one computation and dropped.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMfVisuTreeBranch;
class QORMfVisuTreeBranchNonLinear;

class QORMfVisuTreeBranchNonLinearHelper {
 public:
  explicit QORMfVisuTreeBranchNonLinearHelper(QORMfVisuTreeBranch* branch);
  QORMfVisuTreeBranchNonLinearHelper(const QORMfVisuTreeBranchNonLinearHelper&) = delete;
  QORMfVisuTreeBranchNonLinearHelper& operator=(const QORMfVisuTreeBranchNonLinearHelper&) = delete;
  ~QORMfVisuTreeBranchNonLinearHelper();

  HRESULT ComputeVisualizedChildrenInNonLinearBody();

 private:
  struct Infos {
    unsigned char mainSolidMode = 0;
    unsigned char appendAll = 1;
    unsigned char solidsAreMain = 0;
    unsigned char rootIsSurfaceSet = 0;
    QORBaseUnknown_var rootCurrent;
  };

  HRESULT GetInfos(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current, Infos& infos);
  void CheckWhatIsToAppend(const QORBaseUnknown_var& root, const QORUnicodeString& view, bool rootIsSurfaceSet,
                           bool isOperatedTool, const QORBaseUnknown_var& current,
                           const QORBaseUnknown_var& rootCurrent, bool option04, bool mainSolidMode,
                           unsigned char& appendAll, unsigned char& solidsAreMain);
  HRESULT GetRootCurrent(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                         QORBaseUnknown_var& rootCurrent);
  int IAmTheLocalTool(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current);
  QORBaseUnknown_var GetTopMechTool(const QORBaseUnknown_var& object);
  HRESULT ManageSolidChild(const QORBaseUnknown_var& root, const QORBaseUnknown_var& solid,
                           const QORBaseUnknown_var& rootCurrent, const QORListValQORBaseUnknown_var& pointingSketch,
                           unsigned char solidsAreMain, const QORUnicodeString& view, unsigned char& keep,
                           unsigned char& afterCurrent);
  HRESULT ComputeFeaturesPointingSketch(const QORBaseUnknown_var& current, QORListValQORBaseUnknown_var& pointing);
  QORBaseUnknown_var GetSymbolInView(const QORBaseUnknown_var& root, const QORBaseUnknown_var& object,
                                     const QORUnicodeString& view);
  int IsASolid(const QORBaseUnknown_var& object);
  int MyPartIsUIActive(const QORBaseUnknown_var& root);
  /// The walk reaches the current feature: it is after it from then on, unless the current feature is a
  /// sketch that the root does not show.
  void PassTheCurrentFeature(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                             unsigned char& afterCurrent);
  HRESULT VisitChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                     const Infos& infos, const QORListValQORBaseUnknown_var& pointing, unsigned char uiActive,
                     unsigned char& afterCurrent);

  QORMfVisuTreeBranchNonLinear* branch_ = nullptr;
};
