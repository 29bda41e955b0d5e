// Asking an object for an interface, the hottest path of the system: through the dictionary on the
// object's own class, on a type far below its binding, on an extension and under a condition, against
// the cross dynamic_cast that the dictionary's flat tables stand in for.

#include <benchmark/benchmark.h>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

class IBenchShape : public virtual QORBaseUnknown {
  QOR_INTERFACE(IBenchShape);

 public:
  virtual int Sides() = 0;
};

class IBenchSolid : public virtual QORBaseUnknown {
  QOR_INTERFACE(IBenchSolid);

 public:
  virtual int Faces() = 0;
};

class IBenchColour : public virtual QORBaseUnknown {
  QOR_INTERFACE(IBenchColour);

 public:
  virtual int Colour() = 0;
};

class IBenchGated : public virtual QORBaseUnknown {
  QOR_INTERFACE(IBenchGated);

 public:
  virtual int Gate() = 0;
};

/// An implementation answering two interfaces of its own, its late type chosen per object.
class BenchThing : public IBenchShape, public IBenchSolid {
  QOR_CLASS(BenchThing);

 public:
  BenchThing() = default;
  explicit BenchThing(const char* lateType) { SetLateType(QORLateType::Intern(lateType)); }
  int Sides() override { return 4; }
  int Faces() override { return 6; }
};

class BenchColourExt : public IBenchColour {
  QOR_CLASS(BenchColourExt);

 public:
  int Colour() override { return 3; }
};

class BenchGatedExt : public IBenchGated {
  QOR_CLASS(BenchGatedExt);

 public:
  int Gate() override { return 1; }
};

int Open(QORBaseUnknown*, const QORIID&) { return 1; }

/// A class of many interfaces, as a feature's implementation has, for the cast's cost in a wider hierarchy.
template <int N>
class IBenchFacet : public virtual QORBaseUnknown {
 public:
  virtual int Facet() { return N; }
};
class BenchWideThing : public IBenchFacet<1>,
                       public IBenchFacet<2>,
                       public IBenchFacet<3>,
                       public IBenchFacet<4>,
                       public IBenchFacet<5>,
                       public IBenchFacet<6>,
                       public IBenchFacet<7>,
                       public IBenchFacet<8>,
                       public IBenchFacet<9>,
                       public IBenchFacet<10>,
                       public IBenchFacet<11>,
                       public IBenchFacet<12> {};

}  // namespace

QOR_DECLARE_LATE_TYPES(BenchTypes, {"BenchPart", "BenchThing"}, {"BenchLevel1", "BenchPart"},
                       {"BenchLevel2", "BenchLevel1"}, {"BenchLevel3", "BenchLevel2"}, {"BenchLevel4", "BenchLevel3"},
                       {"BenchLevel5", "BenchLevel4"});
QOR_REGISTER(BenchThing).Answers<IBenchShape, IBenchSolid>();
QOR_REGISTER(BenchColourExt).Kind(2).Extends("BenchPart").Answers<IBenchColour>();
QOR_REGISTER(BenchGatedExt).Kind(3).Extends("BenchPart").AnswersWhen<IBenchGated>(&Open);

namespace {

template <class Interface>
void Ask(benchmark::State& state, const char* lateType) {
  auto object = QORMake<BenchThing>(lateType);
  QORHandle<IBenchShape> shape = As<IBenchShape>(object);
  if (!As<Interface>(shape)) state.SkipWithError("the interface is not answered");
  for (auto _ : state) {
    QORHandle<Interface> answer = As<Interface>(shape.Get());
    benchmark::DoNotOptimize(answer.Get());
  }
}

void AsOnTheObjectsOwnClass(benchmark::State& state) { Ask<IBenchSolid>(state, "BenchThing"); }
void AsFiveTypesBelowTheBinding(benchmark::State& state) { Ask<IBenchSolid>(state, "BenchLevel5"); }
void AsOnAnExtension(benchmark::State& state) { Ask<IBenchColour>(state, "BenchPart"); }
void AsUnderACondition(benchmark::State& state) { Ask<IBenchGated>(state, "BenchPart"); }
void AsRefused(benchmark::State& state) {
  auto object = QORMake<BenchThing>("BenchThing");
  for (auto _ : state) {
    QORHandle<IBenchColour> answer = As<IBenchColour>(object);
    benchmark::DoNotOptimize(answer.Get());
  }
}

/// The cross cast from one interface to a sibling, as a plain C++ program would ask.
void CrossDynamicCast(benchmark::State& state) {
  auto object = QORMake<BenchThing>("BenchThing");
  IBenchShape* shape = object.Get();
  benchmark::DoNotOptimize(shape);
  for (auto _ : state) {
    IBenchSolid* solid = dynamic_cast<IBenchSolid*>(shape);
    benchmark::DoNotOptimize(solid);
  }
}

/// The same, with the reference that a handle adds and releases.
void CrossDynamicCastCounted(benchmark::State& state) {
  auto object = QORMake<BenchThing>("BenchThing");
  IBenchShape* shape = object.Get();
  benchmark::DoNotOptimize(shape);
  for (auto _ : state) {
    QORHandle<IBenchSolid> solid(dynamic_cast<IBenchSolid*>(shape));
    benchmark::DoNotOptimize(solid.Get());
  }
}

/// The cross cast between the first and the last of twelve interfaces.
void CrossDynamicCastAmongTwelveInterfaces(benchmark::State& state) {
  auto object = QORMake<BenchWideThing>();
  IBenchFacet<1>* first = object.Get();
  benchmark::DoNotOptimize(first);
  for (auto _ : state) {
    auto* last = dynamic_cast<IBenchFacet<12>*>(first);
    benchmark::DoNotOptimize(last);
  }
}

}  // namespace

BENCHMARK(AsOnTheObjectsOwnClass);
BENCHMARK(AsFiveTypesBelowTheBinding);
BENCHMARK(AsOnAnExtension);
BENCHMARK(AsUnderACondition);
BENCHMARK(AsRefused);
BENCHMARK(CrossDynamicCast);
BENCHMARK(CrossDynamicCastCounted);
BENCHMARK(CrossDynamicCastAmongTwelveInterfaces);
