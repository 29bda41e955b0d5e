#pragma once
// The analyser of one feature: finds its parents or children by following its links, and chains itself
// with the analysers it reaches so that a loop among them is seen.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The context an analyser runs in.
enum QORMfAnalysisContext : std::int32_t {
  QORMfOrdinaryAnalysis = 0,
  /// The analyser is traversed without being reported.
  QORMfInOutCycleDetection = 1
};

/// The question of one analysis run.
enum QORMfInOutAction : std::int32_t {
  QORMfParents = 0,
  QORMfDirectParents = 1,
  QORMfChildren = 2,
  QORMfDirectChildren = 3
};

/// The bits of an analysis mode.
namespace QORMfAnalysisMode {
inline constexpr int Parents = 0;
inline constexpr int Children = 1;
/// With Children, also follows the "Valby" attribute.
inline constexpr int ChildrenWithValby = 3;
}  // namespace QORMfAnalysisMode

class QORMfInOutCycleContext;

class QORIMfAnalyse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfAnalyse);

 public:
  /// 1 when the chain of analysers this one was reached from comes back to it.
  virtual int DetectCycle() = 0;
  virtual QORIMfAnalyse* ComingFrom() = 0;
  virtual HRESULT ComingFrom(QORIMfAnalyse* from) = 0;
  virtual QORIMfAnalyse* GoingTo() = 0;
  virtual HRESULT GoingTo(QORIMfAnalyse* to) = 0;
  virtual int GetDepth() = 0;
  virtual HRESULT StoreDepth() = 0;
  virtual HRESULT ResetDepth() = 0;
  virtual HRESULT SetCurrentAnalysisContext(QORMfAnalysisContext context) = 0;
  virtual HRESULT ResetCurrentAnalysisContext() = 0;
  virtual HRESULT GetCurrentAnalysisContext(QORMfAnalysisContext& context) = 0;
  /// Appends to `list` the parents (mode bit 0 clear) or children (set) that answer `interfaceName`;
  /// `direct` 1 follows direct links only. S_FALSE when the feature is not analysed now.
  virtual HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) = 0;
  virtual HRESULT BeforeAnalyse(QORMfInOutCycleContext& context) = 0;
  virtual HRESULT AfterAnalyse(QORMfInOutCycleContext& context, const char*& interfaceName,
                               QORListValQORBaseUnknown_var& list) = 0;
  /// Cleans the result list; answers the net number of elements appended.
  virtual int ClearList(const char*& interfaceName, QORMfInOutCycleContext& context,
                        QORListValQORBaseUnknown_var& list) = 0;
};
using QORIMfAnalyse_var = QORHandle<QORIMfAnalyse>;
