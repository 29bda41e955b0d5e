#pragma once
// The host's knowledge relation: a rule that computes its output parameters from its input parameters.
// While it is active it evaluates again whenever an input's value changes, and it valuates its outputs.

#include <functional>
#include <vector>

#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORKnqRelation;
using QORKnqRelation_var = QORHandle<QORKnqRelation>;

/// Computes the output values, one per output in order, from the input values; fewer values leave the last
/// outputs as they are.
using QORKnqRule = std::function<std::vector<QORKnqValue>(const std::vector<QORKnqValue>& inputs)>;

class QORKnqRelation : public QORIKnqRelationExp {
  QOR_CLASS(QORKnqRelation);

 public:
  QORKnqRelation(const QORUnicodeString& name, QORKnqRule rule);
  QORKnqRelation(const QORKnqRelation&) = delete;
  QORKnqRelation& operator=(const QORKnqRelation&) = delete;
  ~QORKnqRelation() override;

  QORUnicodeString GetName() override { return name_; }
  void SetName(const QORUnicodeString& name) override { name_ = name; }
  QORBaseUnknown_var GetOwner() override { return owner_.Get(); }
  void SetOwner(QORBaseUnknown* owner) override { owner_ = QORBaseUnknown_WR(owner); }

  /// Adds a parameter the rule reads; E_INVALIDARG for an object that is no parameter.
  HRESULT AddInput(QORBaseUnknown* parameter);
  /// Adds a parameter the rule valuates; the relation becomes its valuator.
  HRESULT AddOutput(QORBaseUnknown* parameter);
  /// Valuates the parameter no more: it keeps its value and has no valuator. S_FALSE when it is no output.
  HRESULT RemoveOutput(QORBaseUnknown* parameter);
  QORListValQORBaseUnknown_var GetInputs() override { return inputs_; }
  QORListValQORBaseUnknown_var GetOutputs() override { return outputs_; }
  HRESULT Evaluate() override;
  int IsActivated() override { return active_; }
  void Activate(int active) override;

  /// 1 when a relation reads or valuates features themselves (not only parameters), so that copying them
  /// makes it out of date.
  static int HasFeaturesInside(const QORBaseUnknown_var& relation);

 private:
  void Subscribe(QORBaseUnknown* input);
  QORUnicodeString name_;
  QORKnqRule rule_;
  QORBaseUnknown_WR owner_;
  QORListValQORBaseUnknown_var inputs_;
  QORListValQORBaseUnknown_var outputs_;
  int active_ = 1;
  bool evaluating_ = false;
};

/// The relations that read a parameter, among the relations given.
QORListValQORBaseUnknown_var QORKnq_ImpactedRelations(QORBaseUnknown* parameter,
                                                      const QORListValQORBaseUnknown_var& relations);
