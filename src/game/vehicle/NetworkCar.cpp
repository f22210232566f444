/*
 * Sends the driver's input to the host as a command, and writes and reads the car's controls and
 * message as synchronised state. A full state carries every field without a mask; a partial one
 * starts with a mask of the fields that changed since the last partial write. Both directions walk
 * the fields through ForFields, which keeps their order the same. Incoming data is checked
 * completely before it reaches the car.
 */
#include "game/vehicle/NetworkCar.h"

#include "engine/core/Log.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/CNM_Wire.h"

namespace ruvo {

namespace {

// This must match the number of fields listed in ForFields: it sizes sent_, and a field past it
// would have no bit in kAllFields.
constexpr int kFieldCount = 11;
constexpr std::uint64_t kAllFields = (1 << kFieldCount) - 1;
/// Well above any control: the largest is the handbrake of a countdown.
constexpr float kLargestValue = 2 * Kovra_CarControllerV3::kHold;

/// Calls `visit(bit, field)` for the synchronised fields that `mask` names, in the order of their bits.
template <class Visit>
void ForFields(Kovra_CarControllerV3& car, std::uint64_t mask, Visit visit) {
    int bit = 0;
    const auto one = [&](auto& field) {
        if (mask >> bit & 1) visit(bit, field);
        // The bit advances for skipped fields too, so each keeps its number: mask 5 visits bits 0
        // and 2, minEngineSoundVolume and gasInput.
        ++bit;
    };
    const auto each = [&one](auto&... fields) { (one(fields), ...); };
    each(car.minEngineSoundVolume, car.maxEngineSoundVolume, car.gasInput, car.brakeInput, car.steerInput,
         car.clutchInput, car.handbrakeInput, car.boostInput, car.cutGas, car.idleInput, car.msg);
}

void WriteField(net::Writer& writer, const CNM_MSG& msg) { WriteMessage(writer, msg); }
void WriteField(net::Writer& writer, const auto& plain) { writer(plain); }

void ReadField(net::Reader& reader, CNM_MSG& msg) { msg = ReadMessage(reader); }
void ReadField(net::Reader& reader, bool& flag) { reader(flag); }
void ReadField(net::Reader& reader, float& value) {
    reader(value);
    // The comparison is false for NaN, so that is refused along with values that are too large.
    reader.Require(std::abs(value) <= kLargestValue);
}

} // namespace

void NetworkCar::OnAdded() {
    car_ = Owner().Get<Kovra_CarControllerV3>();
    kind = car_->id;
    sent_.resize(kFieldCount);
    RegisterCommand(kSyncInput, [this](net::Reader& reader) { TakeInput(reader); });
}

void NetworkCar::OnSpawn() { car_->isLocalPlayer = Owned(); }

void NetworkCar::SetNetworkmsg(const CNM_MSG& msg) { car_->msg = msg; }

void NetworkCar::NET_SyncInput(const DriverInput& input) {
    const auto& [gas, brake, left, right, steeringWheel, gyro, handbrake, nitro] = input;
    SendCommand(kSyncInput, net::Writer()(gas, brake, left, right, steeringWheel, gyro, handbrake, nitro));
}

void NetworkCar::TakeInput(net::Reader& reader) {
    if (!OnHost()) return Log::Error("Command NET_SyncInput called on client.");
    DriverInput in;
    for (float* value :
         {&in.gas, &in.brake, &in.left, &in.right, &in.steeringWheel, &in.gyro, &in.handbrake, &in.nitro})
        ReadField(reader, *value);
    // The combined steering gets its own check, because limits on the single inputs do not by
    // themselves bound it.
    reader.Require(std::abs(in.Steering()) <= kLargestValue);
    if (reader.Done()) in.ApplyTo(*car_);
}

bool NetworkCar::SerializeState(net::Writer& writer, bool full) {
    std::uint64_t mask = 0;
    net::Writer fields;
    ForFields(*car_, kAllFields, [&](int bit, const auto& field) {
        net::Writer now;
        WriteField(now, field);
        // Comparing encoded bytes works for plain values and messages alike. A full write neither
        // tests nor updates sent_, so it does not hide a change from the next partial one.
        if (!full && std::exchange(sent_[bit], now.Data()) == now.Data()) return;
        mask |= std::uint64_t{1} << bit;
        fields.Append(now);
    });
    // The mask is known only after all fields were compared, yet the reader needs it first; that
    // is why the fields were gathered in a writer of their own.
    if (!full) writer(mask);
    writer.Append(fields);
    return mask != 0;
}

void NetworkCar::DeserializeState(net::Reader& reader, bool full) {
    std::uint64_t mask = kAllFields;
    if (!full) reader(mask);
    reader.Require(mask <= kAllFields);
    // A dry run first: a packet counts whole or not at all.
    net::Reader again = reader;
    // Taking each field by value lets this pass read and check everything without changing the
    // car. The second reader was copied after the mask, so it starts at the first field.
    ForFields(*car_, mask, [&reader](int, auto copy) { ReadField(reader, copy); });
    if (reader.Done()) ForFields(*car_, mask, [&again](int, auto& field) { ReadField(again, field); });
}

} // namespace ruvo
