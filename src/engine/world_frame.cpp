// The order of a frame.

#include <utility>

#include "engine/object_type.h"
#include "engine/world.h"

namespace quorbel {
namespace {

struct contact {
  instance* hearer;
  instance* other;
  const contact_rule* rule;
};

}  // namespace

void world::step(const input_state& held) {
  audio.begin_frame();
  input.advance(held);
  if (!next_room_.empty()) enter_room(std::string(next_room_));
  ++room_frame_;

  const auto& everything = objects_.everything();
  const auto run = [this](phase which, void (instance::*handler)(world&)) {
    visit_active(objects_.in_phase(which), [&](instance& each) { (each.*handler)(*this); });
  };

  visit_active(everything, [](instance& each) { each.animate(); });
  deliver_answers();
  run(phase::begin_step, &instance::begin_step);
  tweens.advance(objects_);
  visit_active(everything, [this](instance& each) {
    each.timers.count_down([&](timer_id timer) {
      each.on_timer(*this, timer);
      return each.active();
    });
  });
  run(phase::step, &instance::step);
  visit_active(everything, [](instance& each) {
    each.x += each.hspeed;
    each.y += each.vspeed;
  });
  for (backdrop& layer : backdrops) layer.position = layer.position + layer.speed;
  report_contacts();
  run(phase::end_step, &instance::end_step);
  run(phase::draw_step, &instance::draw_step);
  objects_.sweep();
}

// The list may grow meanwhile; what joins it waits for the next pass.
template <class Visit>
void world::visit_active(const std::vector<slot_index>& slots, Visit visit) {
  for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
    if (instance& each = *objects_.at(slots[i]); each.active()) visit(each);
  }
}

void world::deliver_answers() {
  for (const answer& news : posted_) {
    for (const slot_index slot : objects_.in_phase(phase::answers)) {
      undelivered_.push_back({*objects_.at(slot), news});
    }
  }
  posted_.clear();

  for (kept_answer& kept : std::exchange(undelivered_, {})) {
    instance* listener = get(kept.listener);
    if (listener == nullptr) continue;
    if (listener->active()) {
      listener->on_answer(*this, kept.news);
    } else {
      undelivered_.push_back(std::move(kept));
    }
  }
}

// All contacts are found before any is reported, so both sides hear of one even if the first
// handler moves or removes either. An object that is gone after hearing of one hears of no more.
void world::report_contacts() {
  std::vector<contact> contacts;
  visit_active(objects_.in_phase(phase::contacts), [&](instance& hearer) {
    const box area = hearer.bounds();
    for (const auto& rule : hearer.type().contacts) {
      for (instance& other : members<instance>(objects_, *rule->others)) {
        if (&other != &hearer && other.bounds().overlaps(area)) {
          contacts.push_back({&hearer, &other, rule.get()});
        }
      }
    }
  });

  const instance* gone = nullptr;
  for (const auto& [hearer, other, rule] : contacts) {
    if (hearer == gone) continue;
    rule->hear(*this, *hearer, *other);
    if (hearer->removed()) gone = hearer;
  }
}

}  // namespace quorbel
