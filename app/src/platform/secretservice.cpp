/*
 * Stores, finds, lists and clears secrets in the keyring through libsecret's blocking calls. Items
 * are told apart by the schema and its one attribute, "name", so each call must use the same
 * schema to see what the others stored. GLib errors become a status, a false or a text here, and
 * each GLib object received is released before returning.
 */
#include "platform/secretservice.h"

// glib's headers use "signals" as a field name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace kelm::platform::secretservice {
namespace {

// Static because libsecret takes the schema by pointer. The entry with a null name ends the
// attribute list.
const SecretSchema *vaskSecretSchema()
{
    static const SecretSchema schema = {
        "org.vask.Secret",
        SECRET_SCHEMA_NONE,
        {
            {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SecretSchemaAttributeType(0)},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Takes ownership of the error and frees it, so the caller must not use it afterwards. Null gives
// "unknown error".
QString takeGlibError(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    if (error)
        g_error_free(error);
    return text;
}

} // namespace

bool available()
{
    // The static initialiser runs once, even with several threads calling, and its answer holds
    // until the process ends: a keyring that starts later is not noticed. Finding nothing under
    // the probe name counts as an answer; only an error means no.
    static const bool answers = [] {
        GError *error = nullptr;
        SecretValue *value = secret_password_lookup_binary_sync(vaskSecretSchema(), nullptr, &error,
                                                                "name", "availability-probe", nullptr);
        if (value)
            secret_value_unref(value);
        if (error) {
            g_error_free(error);
            return false;
        }
        return true;
    }();
    return answers;
}

QByteArray lookup(const QString &name, secrets::ReadStatus *status)
{
    const QByteArray key = name.toUtf8();
    GError *error = nullptr;
    SecretValue *value = secret_password_lookup_binary_sync(vaskSecretSchema(), nullptr, &error,
                                                            "name", key.constData(), nullptr);
    // A null value alone does not tell failure from absence, so the error is tested first: an
    // error gives Unreadable, null without one gives Missing.
    if (error) {
        g_error_free(error);
        *status = secrets::ReadStatus::Unreadable;
        return {};
    }
    if (!value) {
        *status = secrets::ReadStatus::Missing;
        return {};
    }
    gsize length = 0;
    const gchar *bytes = secret_value_get(value, &length);
    // The bytes belong to value, so they are copied before it is released. The explicit length
    // keeps secrets that contain zero bytes whole.
    QByteArray result(bytes, qsizetype(length));
    secret_value_unref(value);
    *status = secrets::ReadStatus::Found;
    return result;
}

bool store(const QString &name, const QByteArray &data, QString *error)
{
    const QByteArray key = name.toUtf8();
    // The label is what keyring programs show to the user; lookups go by the "name" attribute.
    const QByteArray label = QByteArrayLiteral("VASK secret ") + key;
    SecretValue *value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    GError *gerror = nullptr;
    const gboolean ok = secret_password_store_binary_sync(vaskSecretSchema(), SECRET_COLLECTION_DEFAULT,
                                                          label.constData(), value, nullptr, &gerror,
                                                          "name", key.constData(), nullptr);
    secret_value_unref(value);
    if (!ok || gerror) {
        const QString text = takeGlibError(gerror);
        if (error)
            *error = QStringLiteral("cannot protect the secret: %1").arg(text);
        return false;
    }
    return true;
}

bool clear(const QString &name)
{
    const QByteArray key = name.toUtf8();
    GError *error = nullptr;
    // The call's return value says whether something was removed, so it is not used: clearing a
    // name that was never stored is a success here, and only an error gives false.
    secret_password_clear_sync(vaskSecretSchema(), nullptr, &error, "name", key.constData(), nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

QStringList namesWithPrefix(const QString &prefix)
{
    // Every item of the schema: the search matches on no attribute, the prefix is checked here.
    GError *error = nullptr;
    // SECRET_SEARCH_ALL asks for every match instead of just one. The secret values are not
    // requested, as only the attributes are needed.
    GList *items = secret_password_search_sync(vaskSecretSchema(), SECRET_SEARCH_ALL, nullptr, &error, nullptr);
    QStringList names;
    if (error) {
        g_error_free(error);
        return names;
    }
    for (GList *item = items; item; item = item->next) {
        GHashTable *found = secret_retrievable_get_attributes(static_cast<SecretRetrievable *>(item->data));
        if (!found)
            continue;
        const auto *name = static_cast<const char *>(g_hash_table_lookup(found, "name"));
        const QString text = name ? QString::fromUtf8(name) : QString();
        if (text.startsWith(prefix) && !names.contains(text))
            names << text;
        g_hash_table_unref(found);
    }
    // Frees the list together with the reference held on each item; a null list is fine.
    g_list_free_full(items, g_object_unref);
    return names;
}

} // namespace kelm::platform::secretservice
