// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/catalogue.h"

#include <QCoreApplication>

#include <array>

namespace {

// Source texts of the type names, indexed by slot, so slot t - 1 holds type t's name.
// QT_TRANSLATE_NOOP only marks each literal for extraction under the "TypeCatalogue" context and
// yields the literal unchanged. Translation happens when typeName passes the literal to
// QCoreApplication::translate with that same context, so the two context strings must stay
// identical or the lookup misses and the English text is shown.
constexpr std::array<const char *, TypeCount> Names{
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Perfectionist"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Helper"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Performer"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Romantic"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Observer"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Trooper"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Epicure"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Protector"),
    QT_TRANSLATE_NOOP("TypeCatalogue", "The Mediator"),
};

// A name within a sentence: the same English texts, told apart for the translator.
struct TextInSentence
{
    // The English text handed to QCoreApplication::translate; QT_TRANSLATE_NOOP3 yields it first,
    // so this field must stay first.
    const char *source;
    // Keeps this entry a separate translation from the identical text in Names, so a translator
    // can give the in-sentence form another case or a lower-case article.
    const char *disambiguation;
};

// Same order and slot indexing as Names. Each QT_TRANSLATE_NOOP3 expands to a braced pair of
// source and comment, which initialises one TextInSentence. The outer braces belong to the
// std::array aggregate, which is why the braces are doubled.
constexpr std::array<TextInSentence, TypeCount> NamesInSentence{{
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Perfectionist", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Helper", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Performer", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Romantic", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Observer", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Trooper", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Epicure", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Protector", "inside a sentence"),
    QT_TRANSLATE_NOOP3("TypeCatalogue", "The Mediator", "inside a sentence"),
}};

// Descriptions by slot, in the same order as Names. Each long text is one literal built by
// adjacent-string concatenation, so it stays a single translation entry. In a std::array of
// TypeCount elements, a missing entry still compiles and leaves a null pointer in the last slots,
// so the number of texts here must match TypeCount.
constexpr std::array<const char *, TypeCount> Descriptions{
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You are always in search of perfection. Nothing is ever good enough for you. You are "
        "highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense "
        "of serenity for true perfection. Somewhere you fear of being wrong, bad evil or "
        "corruptible. You are highly idealistic and purposeful in life. You may be self "
        "controlled and too prim and proper. You are highly energetic and have high social "
        "ideals."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You like being associated with humans. You are always ready to help others. You possess "
        "a high level of feeling of importance. You desire to be loved by all. At the same time "
        "your basic fear is being unloved. You are highly emotionally expressive. You are "
        "supportive and care for people. You reclaim your sense of humility in service to a "
        "higher will. You go an extra mile to help others in need. You do your duty expecting "
        "nothing in return. You are generous but may be possessive."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "These are the world values of a champion. You are the real player of life. You would "
        "like to avoid failures at all cost. You like being admired and accomplish your goals. "
        "You always try to give your best and like to be competent and finally successful. You "
        "like winning and are good at it. You are very conscious of your image and are highly "
        "focused. You are an extrovert and have great networking skills."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to "
        "achieve a sense of emotional equilibrium to reconnect with the original source. You "
        "value individuality, creativity and beauty as well.  The negative side is that you "
        "maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You "
        "are temperamental and dramatic by nature. You are highly interested in arts."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "In hunt of the omniscience and knowing, the concentration of the Five goes to "
        "observing, hiding and withholding. You are in search for true realization and "
        "spirituality. You may be prone to loneliness but possess enough tendencies to be "
        "independent. Sometimes you may feel social awkward. This can be easily overcome by "
        "maintaining public attachments. You have a sharp intellect and need your privacy. You "
        "are independent and self motivated. You are secretive and isolated."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You are very loyal and may react strongly to betrayal. You suffer from phobias and are "
        "generally very cautious, fearful and insecure. You suffer from fear and anxiety. You "
        "are not trustful of people unless they have proven themselves. You tend to stay away "
        "from things that cause pain and sorrow. You are self-contradictory at times but other "
        "wise responsible. You have a suspicious and anxious nature."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You are always in the search for clear-cut effort and focused awareness, which goes to "
        "preparation, imagination, and manifold options. You are easily distracted. Your main "
        "goal is to salvage wisdom of clear-headedness for precise work. You are extremely "
        "lively, exuberant, multitalented and diverse. You may be childish at times. You may not "
        "be organized but always manage to get work done. You are spontaneous and versatile. You "
        "are generally restless and always full of plans."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You believe in fair dealing, supremacy and influence. You fear being mortified, "
        "controlled, powerless or defenseless. Your goal of life is to repossess your intellect "
        "of virtue in order to concede a higher truth. You hate being controlled and make your "
        "own decisions. You are strong willed, practical and blunt. You maybe be dominating and "
        "always believe in having your way. You do not shy away from confrontations. You can be "
        "generous and caring."),
    QT_TRANSLATE_NOOP(
        "TypeCatalogue",
        "You love developing good relationships with everyone as the name itself suggests. "
        "Though 9 are peace lovers but still you may have to face conflicts, disputes and "
        "complications in life. You are adaptable, patient and good listeners. You need to "
        "assert you own feelings and not always let others decide for you. You tend to avoid "
        "fights and confrontations at all costs. You are easy going and good company."),
};

} // namespace

// Translated at each call rather than stored, so it follows the translator installed when it is
// shown; it sits under the same "TypeCatalogue" context as the type texts.
QString wingExplanation()
{
    return QCoreApplication::translate(
        "TypeCatalogue",
        "The WING PERSONALITY is the personality type that is on either side of the generated "
        "personality and greatly influences the personality of the person.");
}

// The isTypeSlot check keeps std::array's unchecked operator[] from being indexed with NoType (-1)
// or any slot at or beyond TypeCount; both return an empty string instead.
QString TypeCatalogue::typeName(int slot) const
{
    return isTypeSlot(slot) ? QCoreApplication::translate("TypeCatalogue", Names[slot]) : QString();
}

// Passes the disambiguation as the third argument, so the lookup finds the "inside a sentence"
// entry. Where a language has no translation for it, translate returns the English source, which
// is the same text typeName shows.
QString TypeCatalogue::typeNameInSentence(int slot) const
{
    return isTypeSlot(slot)
               ? QCoreApplication::translate("TypeCatalogue", NamesInSentence[slot].source,
                                             NamesInSentence[slot].disambiguation)
               : QString();
}

// Same guard and lookup as typeName, over Descriptions; resultCaptions and writeResultReport call
// it with DominantType, WingDescribed and the balanced neighbours.
QString TypeCatalogue::typeDescription(int slot) const
{
    return isTypeSlot(slot) ? QCoreApplication::translate("TypeCatalogue", Descriptions[slot])
                            : QString();
}
