#pragma once
// The base of every analyser: the links that chain the analysers of one run into a path, the cycle
// test along that path, the opening and closing of a run on the container's analysis manager, and the
// cleaning of the result list.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalyse.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalysisManager.h"

/// One analysis run: the manager of the analysed feature's container, the feature and the question.
/// Making one empties the manager, so that every run starts without marks.
class QORMfInOutCycleContext {
 public:
  QORMfInOutCycleContext(QORMfInOutAction action, QORIMfAnalyse* analyser);
  ~QORMfInOutCycleContext();
  QORMfInOutCycleContext(const QORMfInOutCycleContext&) = delete;
  QORMfInOutCycleContext& operator=(const QORMfInOutCycleContext&) = delete;

  QORIMfAnalysisManager* GetManager() const { return m_obj_manager.Get(); }
  QORISpecObject* GetFeature() const { return m_feature.Get(); }
  QORMfInOutAction GetAction() const { return action_; }
  HRESULT Reset();

 private:
  QORIMfAnalysisManager_var m_obj_manager;
  QORISpecObject_var m_feature;
  QORMfInOutAction action_;
};

/// The analysis manager of the container of `feature`; empty without one.
QORIMfAnalysisManager_var QORMfManagerOf(QORBaseUnknown* feature);

class QORMfAnalyseAdaptor : public QORIMfAnalyse, public QORComponentStateHandler {
 public:
  /// The depth every analyser has; nothing sets another.
  static constexpr int kDefaultDepth = 3;

  QORMfAnalyseAdaptor() = default;
  QORMfAnalyseAdaptor(const QORMfAnalyseAdaptor& other);
  QORMfAnalyseAdaptor& operator=(const QORMfAnalyseAdaptor& other);
  ~QORMfAnalyseAdaptor() override;

  /// Going to state 1 or 2 drops both path links.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;
  int DetectCycle() override;
  QORIMfAnalyse* ComingFrom() override { return comingFrom_.Get(); }
  HRESULT ComingFrom(QORIMfAnalyse* from) override;
  QORIMfAnalyse* GoingTo() override { return goingTo_.Get(); }
  HRESULT GoingTo(QORIMfAnalyse* to) override;
  int GetDepth() override { return depth_; }
  HRESULT StoreDepth() override { return S_OK; }
  HRESULT ResetDepth() override;
  HRESULT SetCurrentAnalysisContext(QORMfAnalysisContext context) override;
  HRESULT ResetCurrentAnalysisContext() override;
  HRESULT GetCurrentAnalysisContext(QORMfAnalysisContext& context) override;
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
  HRESULT BeforeAnalyse(QORMfInOutCycleContext& context) override;
  HRESULT AfterAnalyse(QORMfInOutCycleContext& context, const char*& interfaceName,
                       QORListValQORBaseUnknown_var& list) override;
  int ClearList(const char*& interfaceName, QORMfInOutCycleContext& context,
                QORListValQORBaseUnknown_var& list) override;

  /// S_OK, or E_FAIL without feature, manager or update error; raises when a recursive analysis meets a
  /// feature whose update error reports a cycle.
  HRESULT CheckInsideAnalyse(const char* interfaceName, int mode, int direct);
  /// 0 go on (the feature is marked now), 1 already analysed, -1 no run open; raises on a cycle.
  int HasBeenAlreadyAnalysed(QORISpecObject* feature);
  /// Raises the in-out cycle of a path that comes back to this analyser, after unlinking the path.
  [[noreturn]] void RaiseCycleOnPath();
  int IsCurrentAnalysisIsInOutCycleDetection() const { return context_ == QORMfInOutCycleDetection; }
  HRESULT DumpListAccordingTo(const QORUnicodeString& label, QORListValQORBaseUnknown_var& list);

 protected:
  /// The analysed feature: this analyser's object.
  QORISpecObject_var OwnFeature() const;

 private:
  [[noreturn]] void RaiseInOutCycle(QORIMfAnalysisManager* manager, int line);
  void UnlinkPath();
  /// One entry of the cleaning pass; answers the change it made to the count of appended elements.
  int CleanEntry(QORListValQORBaseUnknown_var& list, int position, const QORISpecObject_var& own,
                 QORIMfAnalysisManager* manager);
  bool CleanPublicEntry(QORListValQORBaseUnknown_var& list, int position, const QORISpecObject_var& own);
  int CleanOrdinaryEntry(QORListValQORBaseUnknown_var& list, int position, const QORISpecObject_var& own,
                         QORIMfAnalysisManager* manager);

  QORIMfAnalyse_var comingFrom_;
  QORIMfAnalyse_var goingTo_;
  int depth_ = kDefaultDepth;
  QORMfAnalysisContext context_ = QORMfOrdinaryAnalysis;
};
