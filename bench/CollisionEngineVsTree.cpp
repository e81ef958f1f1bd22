// The arena's grid collision engine against Box2D's dynamic AABB tree and against brute force,
// replaying the same recorded collider traces: per frame, circles are created, moved and
// removed (the update), then every non-static circle looks for what it touches (the query).
//
// The traces come from a synthetic arena of the real population: 20 cars, each with a head
// (r 1.5, mask 11), a magnet (r 3, mask 10) and a driver's sensing circle (r 12, mask -1)
// driving about and laying body points (static, r 1.5) every 2 units, 1,100 bonus items
// (static, r 1.5) that are eaten and replaced, and 100 props; then five and 25 times as many
// of everything on the same map. The tree gets every circle as a proxy, MoveProxy only for
// circles that moved, and a Query by each active circle's box followed by the engine's filter
// (same owner, layer mask) and exact test. Before timing, the three must find the same set of
// distinct (active, touched) pairs in every frame; the program fails otherwise.
//
// Read the printed table: update and query time of the engine and of brute force as ratios
// to the tree's, measured in this one run. The engine and the tree run several repetitions,
// shuffled together so that changes of load on a shared machine fall on both; the ratios
// come from the medians.

#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "platform/engine/math/Random.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <type_traits>
#include <vector>

namespace {

using Roadix::CollisionEngine;
using Roadix::CollisionEngineCircleCollider;
using Roadix::CollisionEngineCollider;
using L = Roadix::CollisionLayers;

constexpr float kMapHalf = 100;
// Frames per trace: fewer for the dense traces, whose frames cost far more.
int FramesFor(int scale) { return scale >= 25 ? 30 : scale >= 5 ? 120 : 240; }

// ---- the trace ------------------------------------------------------------------------

struct Event {
    enum Kind { Create, Move, Remove } kind;
    int id;
    float x = 0, z = 0, r = 0;
    int owner = 0, layer = 0, mask = -1;
    bool isStatic = true;
};
struct Frame {
    std::vector<Event> updates; // then every active circle queries
};
struct Trace {
    int scale = 1;
    int ids = 0;    // circles ever made
    int owners = 0; // owner ids 0 .. owners - 1
    std::vector<Frame> frames;
};

Trace Record(int scale)
{
    Engine::Random random(1234u + static_cast<unsigned>(scale));
    Trace trace;
    trace.scale = scale;
    const int frames = FramesFor(scale);
    trace.frames.resize(static_cast<std::size_t>(frames) + 1); // frame 0 creates the starting population
    auto create = [&](Frame& f, float x, float z, float r, int owner, int layer, int mask, bool isStatic) {
        const int id = trace.ids++;
        f.updates.push_back({Event::Create, id, x, z, r, owner, layer, mask, isStatic});
        return id;
    };
    auto randomPos = [&] { return std::pair{random.Range(-kMapHalf + 3, kMapHalf - 3), random.Range(-kMapHalf + 3, kMapHalf - 3)}; };

    struct Car {
        int owner, head, magnet, sense;
        float x, z, heading, travelled = 0;
        std::vector<int> body;
        std::vector<std::pair<float, float>> bodyPos;
    };
    std::vector<Car> cars;
    std::vector<int> items;
    Frame& start = trace.frames[0];
    for (int i = 0; i < 100 * scale; ++i) {
        auto [x, z] = randomPos();
        create(start, x, z, 1.5f, trace.owners++, L::kSolid, -1, true);
    }
    for (int i = 0; i < 1100 * scale; ++i) {
        auto [x, z] = randomPos();
        items.push_back(create(start, x, z, 1.5f, trace.owners++, L::kBonus, -1, true));
    }
    for (int i = 0; i < 20 * scale; ++i) {
        Car car{};
        car.owner = trace.owners++;
        // Far enough in that the 30-unit body laid behind the head stays on the map.
        car.x = random.Range(-kMapHalf + 35, kMapHalf - 35);
        car.z = random.Range(-kMapHalf + 35, kMapHalf - 35);
        car.heading = random.Range(0.f, 6.2831853f);
        car.head = create(start, car.x, car.z, 1.5f, car.owner, L::kCarHead, L::kSolid, false);
        car.magnet = create(start, car.x, car.z, 3, car.owner, L::kSensor, L::kBonus, false);
        car.sense = create(start, car.x, car.z, 12, car.owner, L::kSensor, -1, false);
        for (int b = 0; b < 15; ++b) {
            const float bx = car.x - std::cos(car.heading) * 2.f * static_cast<float>(15 - b);
            const float bz = car.z - std::sin(car.heading) * 2.f * static_cast<float>(15 - b);
            car.body.push_back(create(start, bx, bz, 1.5f, car.owner, L::kSolid, -1, true));
            car.bodyPos.emplace_back(bx, bz);
        }
        cars.push_back(std::move(car));
    }
    const float step = 15.f / 60.f;
    for (int f = 1; f <= frames; ++f) {
        Frame& frame = trace.frames[static_cast<std::size_t>(f)];
        for (Car& car : cars) {
            car.heading += random.Range(-0.08f, 0.08f);
            float nx = car.x + std::cos(car.heading) * step;
            float nz = car.z + std::sin(car.heading) * step;
            if (std::abs(nx) > kMapHalf - 5 || std::abs(nz) > kMapHalf - 5) {
                car.heading += 3.1415927f;
                nx = car.x;
                nz = car.z;
            }
            car.x = nx;
            car.z = nz;
            for (int id : {car.head, car.magnet, car.sense}) frame.updates.push_back({Event::Move, id, nx, nz});
            car.travelled += step;
            if (car.travelled >= 2) { // a new fixed point at the head, the tail point goes
                car.travelled -= 2;
                frame.updates.push_back({Event::Remove, car.body.front()});
                car.body.erase(car.body.begin());
                car.bodyPos.erase(car.bodyPos.begin());
                car.body.push_back(create(frame, nx, nz, 1.5f, car.owner, L::kSolid, -1, true));
                car.bodyPos.emplace_back(nx, nz);
            } else { // the head point follows the head, the tail point is cut along
                frame.updates.push_back({Event::Move, car.body.back(), nx, nz});
                auto [tx, tz] = car.bodyPos.front();
                auto [ux, uz] = car.bodyPos[1];
                const float t = car.travelled / 2;
                frame.updates.push_back({Event::Move, car.body.front(), tx + (ux - tx) * t, tz + (uz - tz) * t});
            }
        }
        for (int e = 0; e < 2 * scale; ++e) { // items eaten and refilled elsewhere
            const std::size_t at = static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())));
            frame.updates.push_back({Event::Remove, items[at]});
            auto [x, z] = randomPos();
            items[at] = create(frame, x, z, 1.5f, trace.owners++, L::kBonus, -1, true);
        }
    }
    return trace;
}

const Trace& TraceOf(int scale)
{
    static std::map<int, Trace> traces;
    auto it = traces.find(scale);
    if (it == traces.end()) it = traces.emplace(scale, Record(scale)).first;
    return it->second;
}

using Pairs = std::set<std::pair<int, int>>;

// ---- the three replays --------------------------------------------------------------

struct Circle {
    int id = -1;
    float x = 0, z = 0, r = 0;
    int owner = 0, layer = 0, mask = -1;
    bool isStatic = true, alive = false;
};

bool Filter(const Circle& a, const Circle& b)
{
    if (a.id == b.id || a.owner == b.owner) return false;
    if (a.mask != -1 && a.mask != b.layer) return false;
    const float dx = a.x - b.x, dz = a.z - b.z, reach = a.r + b.r;
    return dx * dx + dz * dz <= reach * reach;
}

struct Owner : Roadix::IInteractable {
    void Interact(Roadix::ICar*) override {}
};

class EngineReplay {
public:
    explicit EngineReplay(const Trace& trace)
        : engine_(5, kMapHalf, kMapHalf), owners_(static_cast<std::size_t>(trace.owners)),
          circles_(static_cast<std::size_t>(trace.ids)), idOf_()
    {
    }
    void Update(const Frame& frame)
    {
        for (const Event& e : frame.updates) {
            auto& slot = circles_[static_cast<std::size_t>(e.id)];
            switch (e.kind) {
            case Event::Create: {
                Roadix::CollisionCallback action;
                if (!e.isStatic) {
                    const int id = e.id;
                    action = [this, id](CollisionEngineCollider& other) {
                        ++contacts;
                        if (pairs) pairs->emplace(id, idOf_.at(&other));
                    };
                }
                slot = engine_.CreateCircleCollider(&owners_[static_cast<std::size_t>(e.owner)], {e.x, 0, e.z}, e.r,
                                                    std::move(action), e.isStatic, e.layer, e.mask);
                // Only the agreement check needs to name what a collider touched; the timed
                // runs (pairs unset) do not pay for the map.
                if (pairs) idOf_[slot.get()] = e.id;
                break;
            }
            case Event::Move: slot->SetCenter({e.x, 0, e.z}); break;
            case Event::Remove:
                engine_.RemoveCollider(slot);
                slot.reset();
                break;
            }
        }
    }
    void Query() { engine_.Tick(); }
    void Describe(int id) const
    {
        const auto& c = circles_[static_cast<std::size_t>(id)];
        if (!c) return;
        std::fprintf(stderr, "  %d at (%.9g, %.9g) r %.9g cells x %d..%d z %d..%d\n", id, c->Center().x, c->Center().z,
                     c->Radius(), c->MinAABB.x, c->MaxAABB.x, c->MinAABB.y, c->MaxAABB.y);
    }

    Pairs* pairs = nullptr;
    long long contacts = 0;

private:
    CollisionEngine engine_;
    std::vector<Owner> owners_;
    std::vector<std::shared_ptr<CollisionEngineCircleCollider>> circles_;
    std::map<const CollisionEngineCollider*, int> idOf_;
};

class TreeReplay {
public:
    explicit TreeReplay(const Trace& trace) : circles_(static_cast<std::size_t>(trace.ids)), proxies_(circles_.size(), -1) {}
    void Update(const Frame& frame)
    {
        for (const Event& e : frame.updates) {
            Circle& c = circles_[static_cast<std::size_t>(e.id)];
            int& proxy = proxies_[static_cast<std::size_t>(e.id)];
            switch (e.kind) {
            case Event::Create:
                c = Circle{e.id, e.x, e.z, e.r, e.owner, e.layer, e.mask, e.isStatic, true};
                proxy = tree_.CreateProxy(Box(c), &c);
                if (!c.isStatic) active_.push_back(e.id);
                break;
            case Event::Move: {
                const b2Vec2 displacement(e.x - c.x, e.z - c.z);
                c.x = e.x;
                c.z = e.z;
                tree_.MoveProxy(proxy, Box(c), displacement);
                break;
            }
            case Event::Remove:
                tree_.DestroyProxy(proxy);
                proxy = -1;
                c.alive = false;
                if (!c.isStatic) active_.erase(std::find(active_.begin(), active_.end(), e.id));
                break;
            }
        }
    }
    void Query()
    {
        for (int id : active_) {
            querying_ = &circles_[static_cast<std::size_t>(id)];
            tree_.Query(this, Box(*querying_));
        }
    }
    bool QueryCallback(int32 proxyId)
    {
        const Circle& other = *static_cast<const Circle*>(tree_.GetUserData(proxyId));
        if (Filter(*querying_, other)) {
            ++contacts;
            if (pairs) pairs->emplace(querying_->id, other.id);
        }
        return true;
    }

    Pairs* pairs = nullptr;
    long long contacts = 0;

private:
    static b2AABB Box(const Circle& c)
    {
        b2AABB box;
        box.lowerBound.Set(c.x - c.r, c.z - c.r);
        box.upperBound.Set(c.x + c.r, c.z + c.r);
        return box;
    }
    b2DynamicTree tree_;
    std::vector<Circle> circles_;
    std::vector<int> proxies_;
    std::vector<int> active_;
    const Circle* querying_ = nullptr;
};

class BruteReplay {
public:
    explicit BruteReplay(const Trace& trace) : circles_(static_cast<std::size_t>(trace.ids)) {}
    void Update(const Frame& frame)
    {
        for (const Event& e : frame.updates) {
            Circle& c = circles_[static_cast<std::size_t>(e.id)];
            switch (e.kind) {
            case Event::Create:
                c = Circle{e.id, e.x, e.z, e.r, e.owner, e.layer, e.mask, e.isStatic, true};
                live_.push_back(e.id);
                if (!c.isStatic) active_.push_back(e.id);
                break;
            case Event::Move:
                c.x = e.x;
                c.z = e.z;
                break;
            case Event::Remove:
                c.alive = false;
                live_.erase(std::find(live_.begin(), live_.end(), e.id));
                if (!c.isStatic) active_.erase(std::find(active_.begin(), active_.end(), e.id));
                break;
            }
        }
    }
    void Query()
    {
        for (int a : active_) {
            const Circle& ca = circles_[static_cast<std::size_t>(a)];
            for (int b : live_) {
                const Circle& cb = circles_[static_cast<std::size_t>(b)];
                if (Filter(ca, cb)) {
                    ++contacts;
                    if (pairs) pairs->emplace(a, b);
                }
            }
        }
    }

    Pairs* pairs = nullptr;
    long long contacts = 0;

private:
    std::vector<Circle> circles_;
    std::vector<int> live_;
    std::vector<int> active_;
};

// ---- checking and timing --------------------------------------------------------------

int gDescribeFrame = -1, gDescribeA = -1, gDescribeB = -1;
template <class Replay> std::vector<Pairs> PairsPerFrame(const Trace& trace)
{
    Replay replay(trace);
    std::vector<Pairs> out(trace.frames.size());
    for (std::size_t f = 0; f < trace.frames.size(); ++f) {
        replay.pairs = &out[f];
        replay.Update(trace.frames[f]);
        replay.Query();
        if constexpr (std::is_same_v<Replay, EngineReplay>)
            if (static_cast<int>(f) == gDescribeFrame) {
                replay.Describe(gDescribeA);
                replay.Describe(gDescribeB);
            }
    }
    return out;
}

void CheckAgreement(int scale)
{
    const Trace& trace = TraceOf(scale);
    const auto grid = PairsPerFrame<EngineReplay>(trace);
    const auto tree = PairsPerFrame<TreeReplay>(trace);
    const auto brute = PairsPerFrame<BruteReplay>(trace);
    std::size_t total = 0;
    for (std::size_t f = 0; f < grid.size(); ++f) {
        if (grid[f] != tree[f] || grid[f] != brute[f]) {
            std::fprintf(stderr, "x%d frame %zu: the pair sets differ (grid %zu, tree %zu, brute %zu)\n", scale, f,
                         grid[f].size(), tree[f].size(), brute[f].size());
            for (const auto& p : brute[f])
                if (!grid[f].count(p)) {
                    std::fprintf(stderr, "  missing from the grid: %d touching %d\n", p.first, p.second);
                    gDescribeFrame = static_cast<int>(f);
                    gDescribeA = p.first;
                    gDescribeB = p.second;
                    PairsPerFrame<EngineReplay>(trace);
                }
            for (const auto& p : grid[f])
                if (!brute[f].count(p)) std::fprintf(stderr, "  only in the grid: %d touching %d\n", p.first, p.second);
            std::exit(1);
        }
        total += grid[f].size();
    }
    std::printf("x%d: %d circles made, %zu distinct pairs over %zu frames, identical in all three\n", scale, trace.ids,
                total, grid.size());
}

struct Times {
    double update = 0, query = 0; // seconds per frame
};
// Every repetition of each benchmark, in the order they ran.
std::map<std::pair<std::string, int>, std::vector<Times>>& Results()
{
    static std::map<std::pair<std::string, int>, std::vector<Times>> results;
    return results;
}
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
// The median update and the median query time over the repetitions.
Times MedianOf(const std::vector<Times>& runs)
{
    std::vector<double> update, query;
    for (const Times& t : runs) {
        update.push_back(t.update);
        query.push_back(t.query);
    }
    return Times{Median(update), Median(query)};
}

template <class Replay> void Run(benchmark::State& state, const char* name)
{
    const int scale = static_cast<int>(state.range(0));
    const Trace& trace = TraceOf(scale);
    // The thread's CPU time: other work on a shared machine does not count.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double update = 0, query = 0;
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto replay = std::make_unique<Replay>(trace);
        replay->Update(trace.frames[0]); // the starting population is not timed
        replay->Query();
        state.ResumeTiming();
        for (std::size_t f = 1; f < trace.frames.size(); ++f) {
            const double t0 = now();
            replay->Update(trace.frames[f]);
            const double t1 = now();
            replay->Query();
            const double t2 = now();
            update += t1 - t0;
            query += t2 - t1;
        }
        benchmark::DoNotOptimize(replay->contacts);
        state.PauseTiming();
        replay.reset();
        state.ResumeTiming();
        ++runs;
    }
    const double frames = static_cast<double>(runs) * static_cast<double>(trace.frames.size() - 1);
    Results()[{name, scale}].push_back(Times{update / frames, query / frames});
    state.counters["update_us_per_frame"] = update / frames * 1e6;
    state.counters["query_us_per_frame"] = query / frames * 1e6;
}

void BM_Grid(benchmark::State& state) { Run<EngineReplay>(state, "grid"); }
void BM_Tree(benchmark::State& state) { Run<TreeReplay>(state, "tree"); }
void BM_Brute(benchmark::State& state) { Run<BruteReplay>(state, "brute"); }

// The engine and the tree are repeated, their repetitions shuffled together (see main), so
// that both meet the same changes of load on a shared machine.
constexpr int kRepetitions = 7;
BENCHMARK(BM_Grid)->Arg(1)->Arg(5)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid)->Arg(25)->Iterations(3)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tree)->Arg(1)->Arg(5)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tree)->Arg(25)->Iterations(3)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Brute)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Brute)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintRatios()
{
    std::printf("\nTime per frame as a ratio to the tree's (below 1 is faster than the tree), from the medians\n"
                "of the repetitions; range: the total of the engine's fastest and slowest repetition\n"
                "against the tree's median\n");
    std::printf("%-6s %-6s %10s %10s %10s %16s\n", "scale", "impl", "update", "query", "total", "range");
    for (int scale : {1, 5, 25}) {
        auto tree = Results().find({"tree", scale});
        if (tree == Results().end()) continue;
        const Times t = MedianOf(tree->second);
        for (const char* name : {"grid", "brute"}) {
            auto it = Results().find({name, scale});
            if (it == Results().end()) continue;
            const Times o = MedianOf(it->second);
            double low = 1e300, high = 0;
            for (const Times& a : it->second) {
                const double ratio = (a.update + a.query) / (t.update + t.query);
                low = std::min(low, ratio);
                high = std::max(high, ratio);
            }
            char range[32] = "-";
            if (it->second.size() > 1) std::snprintf(range, sizeof range, "%.3f..%.3f", low, high);
            std::printf("x%-5d %-6s %10.3f %10.3f %10.3f %16s\n", scale, name, o.update / t.update, o.query / t.query,
                        (o.update + o.query) / (t.update + t.query), range);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // ROADIX_BENCH_NO_CHECK=1 skips the check, for profiling the timed replays alone.
    if (!std::getenv("ROADIX_BENCH_NO_CHECK"))
        for (int scale : {1, 5, 25}) CheckAgreement(scale);
    // Repetitions run shuffled together unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0; }))
        args.insert(args.begin() + 1, interleave);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
