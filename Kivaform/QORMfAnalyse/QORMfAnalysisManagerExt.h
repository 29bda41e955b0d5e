#pragma once
// The analysis manager of a feature container: a word of state bits for every object met in a run, the
// run's counter and its root.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalysisManager.h"

class QORMfAnalysisManagerExt : public QORIMfAnalysisManager, public QORComponentStateHandler {
  QOR_CLASS(QORMfAnalysisManagerExt);

 public:
  /// The state bits of an entry.
  enum Mark : std::uint32_t { RootComponent = 0x1, Public = 0x2, Analysed = 0x4, PublicKnown = 0x8 };

  QORMfAnalysisManagerExt();
  ~QORMfAnalysisManagerExt() override;

  /// Going to state 1 or 2 empties the manager.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;
  void SetAnalysisCounter(int counter) override { counter_ = counter; }
  int GetAnalysisCounter() override { return counter_; }
  void MarkAsAnalysed(QORBaseUnknown* object) override;
  bool IsAnalysed(QORBaseUnknown* object) override;
  void ResetAnalysedMarks() override;
  void GetAnalysisRoot(QORISpecObject_var& root) override;
  void SetAnalysisRoot(QORBaseUnknown_var& root) override;
  bool IsRootComponent(QORBaseUnknown* object) override;
  bool IsPublicFeature(QORBaseUnknown* object) override;
  void ClearAllMarks() override;

 private:
  struct Entry {
    QORBaseUnknown* key = nullptr;
    std::uint32_t bits = 0;
  };
  static constexpr int kBuckets = 3011;
  static constexpr std::uint32_t kRootComponentsComputed = 0x1;

  Entry* Find(QORBaseUnknown* object) const;
  void WriteBits(QORBaseUnknown* object, std::uint32_t mask, std::uint32_t value);
  void ClearBitEverywhere(std::uint32_t mask);
  void ComputeRootComponents();

  QORSysSimpleHashTable table_;
  QORWeakRef<QORBaseUnknown> root_;
  /// The entries the table finds, owned here.
  std::vector<std::unique_ptr<Entry>> entries_;
  int counter_ = 0;
  std::uint32_t flags_ = 0;
};
