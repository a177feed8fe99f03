#include "engine/catalogue.h"

#include <array>

namespace {

constexpr std::array<const char16_t *, TypeCount> Names{
    u"The Perfectionist", u"The Helper",  u"The Performer", u"The Romantic", u"The Observer",
    u"The Trooper",       u"The Epicure", u"The Protector", u"The Mediator",
};

constexpr std::array<const char16_t *, TypeCount> Descriptions{
    u"You are always in search of perfection. Nothing is ever good enough for you. You are highly "
    u"compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity "
    u"for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are "
    u"highly idealistic and purposeful in life. You may be self controlled and too prim and "
    u"proper. You are highly energetic and have high social ideals.",
    u"You like being associated with humans. You are always ready to help others. You possess a "
    u"high level of feeling of importance. You desire to be loved by all. At the same time your "
    u"basic fear is being unloved. You are highly emotionally expressive. You are supportive and "
    u"care for people. You reclaim your sense of humility in service to a higher will. You go an "
    u"extra mile to help others in need. You do your duty expecting nothing in return. You are "
    u"generous but may be possessive.",
    u"These are the world values of a champion. You are the real player of life. You would like to "
    u"avoid failures at all cost. You like being admired and accomplish your goals. You always try "
    u"to give your best and like to be competent and finally successful. You like winning and are "
    u"good at it. You are very conscious of your image and are highly focused. You are an "
    u"extrovert and have great networking skills.",
    u"You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to "
    u"achieve a sense of emotional equilibrium to reconnect with the original source. You value "
    u"individuality, creativity and beauty as well.  The negative side is that you maybe envious, "
    u"jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and "
    u"dramatic by nature. You are highly interested in arts.",
    u"In hunt of the omniscience and knowing, the concentration of the Five goes to observing, "
    u"hiding and withholding. You are in search for true realization and spirituality. You may be "
    u"prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel "
    u"social awkward. This can be easily overcome by maintaining public attachments. You have a "
    u"sharp intellect and need your privacy. You are independent and self motivated. You are "
    u"secretive and isolated.",
    u"You are very loyal and may react strongly to betrayal. You suffer from phobias and are "
    u"generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not "
    u"trustful of people unless they have proven themselves. You tend to stay away from things "
    u"that cause pain and sorrow. You are self-contradictory at times but other wise responsible. "
    u"You have a suspicious and anxious nature.",
    u"You are always in the search for clear-cut effort and focused awareness, which goes to "
    u"preparation, imagination, and manifold options. You are easily distracted. Your main goal is "
    u"to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, "
    u"multitalented and diverse. You may be childish at times. You may not be organized but always "
    u"manage to get work done. You are spontaneous and versatile. You are generally restless and "
    u"always full of plans.",
    u"You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, "
    u"powerless or defenseless. Your goal of life is to repossess your intellect of virtue in "
    u"order to concede a higher truth. You hate being controlled and make your own decisions. You "
    u"are strong willed, practical and blunt. You maybe be dominating and always believe in having "
    u"your way. You do not shy away from confrontations. You can be generous and caring.",
    u"You love developing good relationships with everyone as the name itself suggests. Though 9 "
    u"are peace lovers but still you may have to face conflicts, disputes and complications in "
    u"life. You are adaptable, patient and good listeners. You need to assert you own feelings and "
    u"not always let others decide for you. You tend to avoid fights and confrontations at all "
    u"costs. You are easy going and good company.",
};

} // namespace

QString wingExplanation()
{
    return QStringLiteral(
        "The WING PERSONALITY is the personality type that is on either side of the generated "
        "personality and greatly influences the personality of the person.");
}

QString TypeCatalogue::typeName(int slot) const
{
    return QString::fromUtf16(Names[slot]);
}

QString TypeCatalogue::typeDescription(int slot) const
{
    return QString::fromUtf16(Descriptions[slot]);
}

int TypeCatalogue::slotOf(const QString &name) const
{
    for (int slot = 0; slot < TypeCount; ++slot) {
        if (name == QStringView(Names[slot]))
            return slot;
    }
    return -1;
}

QString TypeCatalogue::descriptionOf(const QString &name) const
{
    const int slot = slotOf(name);
    return slot < 0 ? QString() : typeDescription(slot);
}
